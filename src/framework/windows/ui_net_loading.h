// The overlay that takes all touches while a request waits for its answer.
#pragma once

#include "engine/scene/task.h"
#include "framework/windows/ui_base.h"

namespace tidehall {

class UINetLoading : public UIBase {
    COMPONENT(UINetLoading)

public:
    // Replaces any wait under way. After `timeout` seconds, if above 0, the overlay hides and `onTimeOut` runs.
    static void StartLoading(float timeout, Callback<> onTimeOut = {});
    static void EndLoading();
    static bool IsLoading();

    // The usual answer to a time-out: says that the link is lost, then closes the window and opens the hall.
    static void OnQuestDaly(Handle<UIBase> closeUI);

    UIType GetUIType() const override { return UIType::LoadingUI; }

private:
    void OnEnable() override;
    void Hide();
    Routine ShowAnimationLater();

    Handle<Node> m_loadingAnim;
    Task m_timeOut;
};

}  // namespace tidehall
