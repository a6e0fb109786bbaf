/*
 * Fills the leave dialog once, when it is created. Below the first pool's fish count it shows how
 * many fish are missing; from there on it shows the points against the next pool. Both ways end in
 * ShowProgress and ShowPrizes, and GoHall is the path that leaves the room.
 */
#include "fish/ui/panels/ui_back_hall.h"

#include <fmt/core.h>

#include "app/room/game_room.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/ui/panels/lottery_pools.h"
#include "framework/windows/ui_resouce_path.h"

namespace tidehall {

DEFINE_COMPONENT(UIBackHall, UIBase, m_silderText, m_topInfo, m_slider, m_JJY, m_awardImage, m_awardText, GoHall)

void UIBackHall::OnCreate() {
    const FishGameMgr& room = *FishGameMgr::Instance();
    const LotteryParamTrans* first = room.Config().GetLotteryConfig(0);
    // Without an own player or a first pool the dialog stays as its template has it.
    if (!room.My() || !first) return;
    const bool lacksFish = room.My()->GetLottery() < first->NeedFishCnt;
    m_JJY->Load(std::string(UIResoucePath::BackHallUI) + (lacksFish ? "text_jjy" : "text_jiangchi"));
    if (lacksFish) {
        ShowMissingFish(*first, room.My()->GetLottery());
    } else {
        ShowPool(room.My()->GetLotteryPool());
    }
}

void UIBackHall::ShowMissingFish(const LotteryParamTrans& pool, int fish) {
    constexpr int kFishOnScale = 5;
    m_topInfo->SetText(fmt::format("只要再获得{}条奖励鱼，即可进行免费抽奖", pool.NeedFishCnt - fish));
    ShowProgress(fish, kFishOnScale);
    ShowPrizes(pool, true);
}

void UIBackHall::ShowPool(int64_t points) {
    const int level = NextLotteryPool(points);
    const LotteryPool& next = kLotteryPools[level];
    const LotteryParamTrans* pool = FishGameMgr::Instance()->Config().GetLotteryConfig(level);
    if (!pool) return;
    // Points can reach next only at the last pool, since otherwise NextLotteryPool picks an
    // unreached one: 25,000 points give 25000/80000, while 1,200,000 get the text for the highest
    // pool.
    m_topInfo->SetText(points >= next.points
                           ? "已达到最大抽奖奖池，确定退出吗？"
                           : fmt::format("只要再获得{}条鱼积分，即可进行{}", pool->NeedFishPoint - points, next.name));
    ShowProgress(points, next.points);
    ShowPrizes(*pool, false);
}

void UIBackHall::ShowProgress(int64_t done, int64_t target) {
    m_silderText->SetText(fmt::format("{}/{}", done, target));
    m_slider->SetProgress(static_cast<double>(done), static_cast<double>(target));
}

void UIBackHall::ShowPrizes(const LotteryParamTrans& pool, bool creditInYuan) {
    for (size_t i = 0; i < std::min(m_awardImage.size(), pool.ScoreParms.size()); ++i) {
        const ScoreParm& prize = pool.ScoreParms[i];
        const std::string tag = PrizeTagPath(prize.eType);
        // An unknown prize kind leaves its slot untouched. m_awardText needs an entry for each
        // slot filled, as at() throws otherwise.
        if (tag.empty()) continue;
        const bool isYuan = creditInYuan && prize.eType == ScoreType::TelFare;
        m_awardImage[i]->Load(tag);
        // Dividing by a double keeps the fraction: a credit of 250 shows as x2.5.
        m_awardText.at(i)->SetText(fmt::format("x{}", prize.iScore / (isYuan ? 100.0 : 1.0)));
    }
}

void UIBackHall::GoHall() {
    Close();
    GameRoom::Instance().ExitGame();
}

}  // namespace tidehall
