/*
 * Redraws the side panel from the own player's reward fish and lottery points, measured against
 * the room's lowest lottery level. Too few fish shows the fish count; enough fish, with the points
 * of the first pool, shows the progress towards the next pool. OnOpenLottery opens the lottery
 * window.
 */
#include "fish/ui/rewards/lottery_part.h"

#include <fmt/core.h>

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/ui/panels/lottery_pools.h"
#include "framework/audio/audio_mgr.h"
#include "framework/widgets/progress_bar.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

void ShowShare(ProgressBar& bar, int64_t done, int64_t total) {
    bar.SetProgress(static_cast<float>(done) / static_cast<float>(total));
    bar.SetText(fmt::format("{}/{}", done, total));
}

}  // namespace

DEFINE_COMPONENT(LotteryPart, SidePanel, m_fishPro, m_awardPoolPro, m_poolWord, m_openLotteryUI, m_effect,
                 OnOpenLottery)

void LotteryPart::UpdateData() {
    const FishGameMgr& room = *FishGameMgr::Instance();
    const FishPlayer* me = room.My();
    const LotteryParamTrans* lowest = room.Config().GetLotteryConfig(0);
    // Without an own player or a lowest level the panel keeps what it last showed.
    if (!me || !lowest) return;
    const int64_t points = me->GetLotteryPool();
    const bool hasFish = me->GetLottery() >= lowest->NeedFishCnt;
    const bool showsPool = hasFish && points >= kLotteryPools.front().points;

    m_effect->SetActive(hasFish);
    // The pool word and the fish bar exclude each other: one of the two is active after each
    // update.
    m_poolWord->SetActive(showsPool);
    m_fishPro->SetActive(!showsPool);
    if (!hasFish) {
        ShowShare(*m_fishPro, me->GetLottery(), kFishForLottery);
        m_awardPoolPro->SetProgress(0);
        m_awardPoolPro->SetText(std::to_string(points));
    } else if (showsPool) {
        const int next = NextLotteryPool(points);
        const int64_t target = kLotteryPools[next].points;
        // The cap keeps the bar from passing full: 700 points against a target of 500 read
        // 500/500.
        ShowShare(*m_awardPoolPro, std::min(points, target), target);
        // The pictures count from 1, so pool index 0 loads A1.
        m_poolWord->Load(fmt::format("{}A{}", UIResoucePath::GameUI, next + 1));
    }
}

void LotteryPart::OnOpenLottery() {
    AudioMgr::PlayClick();
    WindowMgr::CreateUIByName(UIResoucePath::UILottery);
}

}  // namespace tidehall
