/*
 * Fills the panel at the end of a round: parts and sound for a win or a loss, a line each for the
 * banker and the own player, and the jackpot if it is not 0. A result of exactly 0 counts as won,
 * in the lines as in the panel.
 */
#include "games/hundred/common/result_panel.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/head_tool.h"
#include "framework/utils/money_text.h"
#include "games/hundred/common/ui_mini_niuniu_banker.h"

namespace tidehall {

DEFINE_COMPONENT(ResultLine, Component, m_avatar, m_head, m_mark, m_playerName, m_gain, m_loss, m_plus)
DEFINE_COMPONENT(ResultPanel, Component, m_winView, m_loseView, m_awardView, m_bankerLine, m_ownLine, m_award,
                 m_winSound, m_loseSound, Hide)

void ResultLine::Show(const Handle<MiniNiuNiuPlayer>& player, std::string_view name, int64_t amount) {
    const bool won = amount >= 0;
    m_avatar->SetActive(static_cast<bool>(player));
    if (player) HeadTool::Show(m_head, player->HeadUrl());
    m_playerName->SetText(name);
    m_mark->Load(won ? "Table/mark_win" : "Table/mark_lose");
    m_gain->SetActive(won);
    m_loss->SetActive(!won);
    // Both texts are set whatever the sign, as only the one switched on above is seen.
    m_gain->SetText(m_plus + std::to_string(amount));
    m_loss->SetNumber(amount);
}

void ResultPanel::Show(const HundredGame::Table& table, const RoundResult& result) {
    const bool won = result.own >= 0;
    SetActive(true);
    for (const Handle<Node>& part : m_winView) part->SetActive(won);
    m_loseView->SetActive(!won);
    AudioMgr::Play(won ? m_winSound : m_loseSound);

    // The system's bank has no player, so null hides the avatar and the line shows just the name.
    m_bankerLine->Show(table.isEnableSysBanker ? nullptr : table.banker, BankerName(table), result.banker);
    m_ownLine->Show(table.myPlayer, table.myPlayer ? table.myPlayer->NickName() : "", result.own);
    m_awardView->SetActive(result.jackpot != 0);
    m_award->SetText(GameUtils::MoneyGetStr(result.jackpot));
}

}  // namespace tidehall
