// One box on the activity bar: it shakes while it can be claimed, and is grey once it has been.
#pragma once

#include "engine/scene/component.h"
#include "hall/guild/tasks/task_rules.h"

namespace tidehall {

class Animator;
class Button;
class Image;
class Text;

class QuestBoxItem : public Component {
    COMPONENT(QuestBoxItem)

public:
    void SetData(const QuestDataItem& quest);
    int QuestId() const { return m_questId; }
    BoxState State() const { return m_state; }
    void SetState(BoxState state);
    // Where the bubble with the box's contents hangs.
    Node& InfoPos() const { return *m_infoPos; }

    Callback<QuestBoxItem&> callBack;

private:
    void OnClickBtn();

    Handle<Text> m_boxNum;
    Handle<Image> m_boxImage;
    Handle<Button> m_boxBtn;
    Handle<Animator> m_animator;
    Handle<Node> m_infoPos, m_glow, m_takenMark;

    int m_questId = 0;
    BoxState m_state = BoxState::Open;
};

}  // namespace tidehall
