#include "app/loading/ui_load.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/component_type.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

constexpr float kQuickEndSeconds = 1;

struct LoadListeners : Singletion<LoadListeners> {
    CallbackList<LoadType> list;
};

const char* WindowName(LoadType type) {
    return type == LoadType::Hall ? "UIloading" : "UIload";
}

Handle<UILoad> OpenScreen(LoadType type) {
    return WindowMgr::GetUIByName<UILoad>(WindowName(type));
}

}  // namespace

DEFINE_COMPONENT(UILoad, UIBase, m_bar, m_percent, m_time)

void UILoad::ShowLoad(LoadType type) {
    if (const Handle<UILoad> screen = WindowMgr::CreateUIByName<UILoad>(WindowName(type))) screen->m_type = type;
}

void UILoad::QueikEnd(LoadType type) {
    if (const Handle<UILoad> screen = OpenScreen(type)) {
        screen->m_time = std::min(screen->m_time, screen->m_elapsed + kQuickEndSeconds);
    }
}

bool UILoad::IsLoading() {
    return OpenScreen(LoadType::Hall) || OpenScreen(LoadType::Game);
}

CallbackList<LoadType>& UILoad::OnLoadOver() {
    return LoadListeners::Instance().list;
}

void UILoad::OnUpdate() {
    if (!IsOpen()) return;
    m_elapsed += Time::Delta();
    m_bar->SetValue(m_elapsed / m_time);
    const long percent = std::lrint(m_bar->Value() * 100);
    m_percent->SetText(fmt::format("{}%", percent));
    if (percent == 100) Finish();
}

void UILoad::Finish() {
    Close();
    OnLoadOver()(m_type);
    if (m_type == LoadType::Hall) AudioMgr::PlayBack(AudioConfig::HallMusic);
}

}  // namespace tidehall
