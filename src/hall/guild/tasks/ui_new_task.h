// The fish room's bar with the new player's next task. It slides away after a while, unless its reward is waiting.
#pragma once

#include <optional>

#include "app/account/goods.h"
#include "engine/animation/tween.h"
#include "framework/windows/ui_base.h"

namespace tidehall {

class Image;
class Text;

class UINewTask : public UIBase {
    COMPONENT(UINewTask)

public:
    static constexpr const char* kName = "Task/UINewTask";

    // Shows the open task of the lowest id, or closes the bar when there is none.
    void UpdataNextTask();

    // With the task's id. A task may be reported over more than once, and before it has been shown.
    CallbackList<int> OnNewHandTaskStart;
    CallbackList<int> OnNewHandTaskOver;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void UpdateData(int taskId);
    void UpdateTaskState(int taskId);
    void PerformTask();
    void SlideIn();
    void SlideAway();

    Handle<Node> m_root, m_arrows, m_highlight;
    Handle<Text> m_textTask, m_num;
    Handle<Image> m_icon;

    std::optional<int> m_taskId;
    GoodsData m_reward;
    bool m_isIn = false;
    // The task shown is finished, and a tap claims it.
    bool m_isPerform = false;
    Tween m_slide;
    Task m_stay;
};

}  // namespace tidehall
