#include "games/hundred/common/ui_mini_niuniu_chair.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/head_tool.h"
#include "games/table/ui_games_player_info.h"

namespace tidehall {
namespace {

constexpr float kLeaveTime = 0.5f;

}  // namespace

DEFINE_COMPONENT(UIMiniNiuniuChair, Component, m_chariBTImage, m_occupant, m_heads, m_playerName, m_sitTime,
                 OnClickEvent)

// An occupant who has left the room already reads as nobody, so whether the seat is taken is kept apart: such a
// seat is still emptied, while one that was empty already is left as it is.
void UIMiniNiuniuChair::SetPlayer(const Handle<MiniNiuNiuPlayer>& player) {
    if (player ? player == m_player : !m_taken) return;
    m_player = player;
    m_taken = static_cast<bool>(player);
    Tween::StopAll(m_occupant.Get());
    Tween::StopAll(m_chariBTImage.Get());
    if (player) {
        HeadTool::Show(m_heads, player->HeadUrl());
        m_playerName->SetText(player->NickName());
        m_chariBTImage->SetAlpha(0);
        m_occupant->SetAlpha(m_sitTime > 0 ? 0 : 1);
        if (m_sitTime > 0) Tween::Fade(m_occupant, 1, m_sitTime);
    } else {
        m_occupant->SetAlpha(0);
        Tween::Fade(m_chariBTImage, 1, kLeaveTime);
    }
    OnOccupantChanged();
}

void UIMiniNiuniuChair::OnClickEvent() {
    if (m_player) UIGamesPlayerInfo::ShowPlayerInfo(m_player->userInfo);
}

}  // namespace tidehall
