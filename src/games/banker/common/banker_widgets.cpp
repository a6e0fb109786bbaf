/*
 * Shows a player on a seat or in a list row, and loads a seat's avatar only when its address
 * changes.
 */
#include "games/banker/common/banker_widgets.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/head_tool.h"
#include "games/table/ui_games_player_info.h"

namespace tidehall {

DEFINE_COMPONENT(BankerChair, Component, m_head, m_face, OnTap)

void BankerChair::SetData(const Handle<BankerPlayer>& player) {
    constexpr float kFadeSeconds = 1;
    m_player = player;
    m_head->SetActive(static_cast<bool>(player));
    if (!player) return;
    const std::string url = player->HeadUrl();
    // m_curHead holds the address last loaded, and outlives an empty seat, so the same avatar
    // coming back needs no new load.
    if (url != m_curHead) {
        m_curHead = url;
        HeadTool::Show(m_face, url);
    }
    // If the seat first showed A, a refresh with A stops here, while B fades in at each refresh.
    if (m_oldHead && *m_oldHead == url) return;
    if (!m_oldHead) m_oldHead = url;
    m_head->SetAlpha(0);
    Tween::Fade(m_head, 1, kFadeSeconds);
}

void BankerChair::OnTap() {
    if (m_player && m_player->TableId() != INVALID_TABLE) UIGamesPlayerInfo::ShowPlayerInfo(m_player->userInfo);
}

DEFINE_COMPONENT(HLZZItem, ListRow, m_head, m_nick, m_gold)

void HLZZItem::OnRenderer() {
    const Handle<BankerPlayer>& player = Item();
    // A player who has left the table keeps the row's former content; an empty item blanks it.
    if (player && player->TableId() == INVALID_TABLE) return;
    m_nick->SetText(player ? player->NickName() : "");
    m_gold->SetText(player ? std::to_string(player->LScore()) : "");
    HeadTool::Show(m_head, player ? player->HeadUrl() : "");
}

}  // namespace tidehall
