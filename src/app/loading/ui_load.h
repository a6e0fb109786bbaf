// The loading screen on the way into the hall or a game. Its bar fills over a fixed time, which a caller can cut short.
#pragma once

#include "framework/windows/ui_base.h"

namespace tidehall {

class Slider;
class Text;

enum class LoadType { Hall, Game };

class UILoad : public UIBase {
    COMPONENT(UILoad)

public:
    static void ShowLoad(LoadType type);
    // The screen of that type, if it is up, finishes within one more second.
    static void QueikEnd(LoadType type);
    static bool IsLoading();
    // Raised once the bar is full and the screen has closed; not when CloseAll takes it away.
    static CallbackList<LoadType>& OnLoadOver();

    UIType GetUIType() const override { return UIType::LoadingUI; }

private:
    void OnUpdate() override;
    void Finish();

    Handle<Slider> m_bar;
    Handle<Text> m_percent;
    float m_time = 3;

    LoadType m_type = LoadType::Hall;
    float m_elapsed = 0;
};

}  // namespace tidehall
