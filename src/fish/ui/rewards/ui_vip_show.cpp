/*
 * Queues VIP announcements on one banner and plays them one at a time. VipShow adds to the waiting
 * list and starts playing unless the loading screen is up, in which case the end of the load
 * starts it. PlayAll works through the list, and later arrivals join behind.
 */
#include "fish/ui/rewards/ui_vip_show.h"

#include "app/loading/ui_load.h"
#include "base/log.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

constexpr int kLowestAnnounced = 7;
constexpr int kHighestBadge = 9;

}  // namespace

DEFINE_COMPONENT(UIVIPShow, UIBase, m_img_vip, m_txt_name, m_backPart, m_main, m_time)

void UIVIPShow::VipShow(int vip, const std::string& name) {
    Log::Info("vip等级是{}", vip);
    if (vip < kLowestAnnounced) return;
    const auto banner = WindowMgr::CreateUIByName<UIVIPShow>("UIVipShow");
    if (!banner) return;
    banner->m_waitList.push_back({vip, name});
    if (!UILoad::IsLoading()) banner->PlayIfIdle();
}

void UIVIPShow::OnCreate() {
    UILoad::OnLoadOver().Add(this, &UIVIPShow::PlayIfIdle);
}

void UIVIPShow::PlayIfIdle() {
    // A second routine would overwrite the announcement on show, so a running one is left to take
    // up new entries itself.
    if (!m_playing.IsRunning() && !m_waitList.empty()) m_playing = StartRoutine(PlayAll());
}

Routine UIVIPShow::PlayAll() {
    // What comes while the loading screen is up waits for the end of the load, even behind a running announcement.
    while (!m_waitList.empty() && !UILoad::IsLoading()) {
        Show(m_waitList.front());
        // Removed before the wait, so the list holds only announcements still to come.
        m_waitList.pop_front();
        co_await Seconds(m_time);
        m_main->SetActive(false);
    }
    // If a load broke the loop, entries remain and the banner stays active until PlayIfIdle
    // resumes them.
    if (m_waitList.empty()) SetActive(false);
}

void UIVIPShow::Show(const VipItem& item) {
    m_img_vip->Load(item.lv <= kHighestBadge ? fmt::format("{}v_{}", UIResoucePath::VIPTeQuan, item.lv) : "");
    m_txt_name->SetText(item.name);
    // An empty name hides its backing as well.
    m_backPart->SetActive(!item.name.empty());
    m_main->SetActive(true);
}

}  // namespace tidehall
