// One row of the daily task list.
#pragma once

#include "engine/ui/list_view.h"
#include "hall/guild/tasks/task_rules.h"

namespace tidehall {

class Image;
class Slider;
class Text;

class QuestItem : public ListItem<QuestItemData> {
    COMPONENT(QuestItem)

private:
    void OnRenderer() override;

    Handle<Text> m_questName, m_questPro, m_activeNum;
    Handle<Slider> m_questSder;
    Handle<Image> m_questBackGround, m_questIcon;
    Handle<Node> m_completeTask;
    // The row's ground while the quest is open, and once it is finished.
    std::string m_openSprite, m_finishedSprite;
};

}  // namespace tidehall
