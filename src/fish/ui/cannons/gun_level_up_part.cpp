/*
 * UpdateData sorts the next level into one of three states and sets the panel's nodes to match.
 * The state and m_needVip are kept, and a later click acts on them without asking the player
 * again. A missing VIP level is no state of its own: the panel then looks affordable, but
 * CheckLevelUp does not open it, and a click names the level needed.
 */
#include "fish/ui/cannons/gun_level_up_part.h"

#include <fmt/core.h>

#include "engine/scene/component_type.h"
#include "engine/ui/text.h"
#include "fish/session/room/fish_game_mgr.h"
#include "framework/audio/audio_mgr.h"
#include "framework/widgets/progress_bar.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(GunLevelUpPart, SidePanel, m_mulNum, m_jinBiNum, m_jinDu, m_mulNumGO, m_jinBiNumGO, m_lvFull, m_effect,
                 m_Upeffect, OnJieSuo)

void GunLevelUpPart::UpdateData() {
    const FishGameMgr& room = *FishGameMgr::Instance();
    const FishPlayer* me = room.My();
    if (!me) return;
    const CannonParam* next = room.Config().GetCannonParem(me->MaxGunLv() + 1);
    // A negative balance counts as 0, which keeps the bar and its text from going below it.
    const int64_t diamonds = std::max<int64_t>(me->Diamond(), 0);
    m_state = !next ? State::Highest : diamonds >= next->iCoDo ? State::Affordable : State::DiamondsMissing;

    m_lvFull->SetActive(m_state == State::Highest);
    m_mulNumGO->SetActive(m_state != State::Highest);
    m_jinDu->SetActive(m_state == State::DiamondsMissing);
    for (const auto& node : {m_jinBiNumGO, m_effect, m_Upeffect}) node->SetActive(m_state == State::Affordable);
    if (!next) return;

    m_needVip = UserData::Instance().VipLevel() < next->iVipLel ? next->iVipLel : 0;
    m_mulNum->SetNumber(next->iMul);
    m_jinBiNum->SetNumber(next->iAwSc);
    if (m_state != State::DiamondsMissing) return;
    // The state puts diamonds at 0 or more and below iCoDo, so the divisor is positive: 30 of 120
    // fill 0.25 of the bar.
    m_jinDu->SetProgress(static_cast<float>(diamonds) / static_cast<float>(next->iCoDo));
    m_jinDu->SetText(fmt::format("{}/{}", diamonds, next->iCoDo));
}

void GunLevelUpPart::CheckLevelUp() {
    constexpr float kOfferSeconds = 3;
    UpdateData();
    if (m_state == State::Affordable && m_needVip == 0) Open(kOfferSeconds);
}

void GunLevelUpPart::OnJieSuo() {
    AudioMgr::PlayClick();
    if (m_state == State::Highest) return;
    // Diamonds come first: a player who lacks both them and the VIP level is sent to the shop.
    if (m_state == State::DiamondsMissing) {
        WindowMgr::CreateUIByName(UIResoucePath::UILShop);
    } else if (m_needVip > 0) {
        WindowMgr::ShowMessageBox(fmt::format("VIP等级未达到{}级", m_needVip), {.key = "VIP等级不够"});
    } else {
        FishGameMgr::Instance()->QuesyLevelUpCannon();
    }
}

}  // namespace tidehall
