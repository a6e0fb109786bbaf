#include "games/hundred/common/ui_mini_niuniu_banker.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/head_tool.h"
#include "framework/utils/money_text.h"
#include "games/table/ui_games_player_info.h"

namespace tidehall {

DEFINE_COMPONENT(UIMiniNiuniuBanker, Component, m_bankerHead, m_headRoot, m_bankerName, m_bankerGold, m_bankerNum,
                 m_vacant, m_hideVacantHead, OnClickEvent)

std::string BankerName(const HundredGame::Table& table, std::string_view vacant) {
    if (table.isEnableSysBanker) return "系统坐庄";
    return table.banker ? table.banker->NickName() : std::string(vacant);
}

void UIMiniNiuniuBanker::DataUpdate(const HundredGame::Table& table) {
    m_playerData = table.banker;
    const bool showsPlayer = table.banker && !table.isEnableSysBanker;
    const bool showsRounds = (table.banker || table.isEnableSysBanker) && table.bankerRounds >= 0;
    HeadTool::Show(m_bankerHead, table.banker ? table.banker->HeadUrl() : "");
    m_headRoot->SetActive(table.banker || !m_hideVacantHead);
    m_bankerName->SetText(BankerName(table, m_vacant));
    // The coin goes with the gold: the house and an empty bank show none.
    m_bankerGold->GetNode().SetActive(showsPlayer);
    m_bankerGold->SetText(showsPlayer ? GameUtils::MoneyGetStr(table.banker->LScore()) : "");
    m_bankerNum->SetText(showsRounds ? std::to_string(table.bankerRounds) : "");
}

void UIMiniNiuniuBanker::OnClickEvent() {
    if (m_playerData) UIGamesPlayerInfo::ShowPlayerInfo(m_playerData->userInfo);
}

}  // namespace tidehall
