// The daily task window: the day's quests as they stood when it opened, and the activity boxes, which it claims.
#pragma once

#include <optional>
#include <vector>

#include "app/dialogs/hall_feature.h"

namespace tidehall {

class Image;
class ListView;
class QuestBoxItem;
class Slider;
class Text;

class UITaskPanel : public UIHallFeature {
    COMPONENT(UITaskPanel)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnClose() override;

    void CreateBoxes();
    void OnClickBoxBtn(QuestBoxItem& box);
    void BoxAwardInfo(const QuestBoxItem& box);
    void HideInfo();
    void OnQuestStateUpdate(int id, int oldState, int newState);

    Handle<ListView> m_dl;
    Handle<Slider> m_activeSlider;
    Handle<Text> m_activeText;
    // As long as the activity bar. Its one child is the first box, and the pattern of the others.
    Handle<Node> m_boxParent;
    Handle<QuestBoxItem> m_boxEmpty;
    // The bubble with a box's contents, and its two halves.
    Handle<Node> m_clickInfo;
    std::vector<Handle<Image>> m_infoImage;
    std::vector<Handle<Text>> m_infoText;

    std::vector<Handle<QuestBoxItem>> m_boxes;
    // The box whose claim awaits its answer.
    std::optional<int> m_curAwardQuestId;
};

}  // namespace tidehall
