/*
 * Draws the ranking window from the boards that RankData reports. Opening the window or changing
 * the tab asks for a board, and OnDataFish then fills the list and the player's own line. The main
 * panel stays hidden until the first board comes. Each row of the list draws itself from its own
 * record.
 */
#include "hall/guild/rank/ui_rank.h"

#include "app/account/user_data.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/head_tool.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/ui_resouce_path.h"

namespace tidehall {
namespace {

constexpr int kMedals = 3;
constexpr float kScrollSeconds = 0.25f;

void SetType(const Handle<Image>& icon, RankType type) {
    SpriteMgr::SetNative(icon, UIResoucePath::RankUI + (type == RankType::CaiFu ? "jingbi" : "jifen"));
}

void SetVip(const Handle<Image>& badge, int level) {
    badge->SetSprite(SpriteMgr::Find(UIResoucePath::ShopUI + "v_" + std::to_string(level)));
}

}  // namespace

DEFINE_COMPONENT(RankItem, ListRow, m_ground, m_cup, m_ranking, m_head, m_name, m_vip, m_type, m_num)

void RankItem::OnRenderer() {
    const CMD_GP_QueryRankings_List& row = Item();
    // Ranking counts from zero, while SetRanking takes a place from one.
    SetRanking(row.Ranking + 1);
    HeadTool::Show(m_head, row.szHttpHead.ToString());
    m_name->SetText(row.szNickName.ToString());
    SetVip(m_vip, row.bVipLevel);
    SetType(m_type, static_cast<RankType>(row.bQueryType));
    m_num->SetNumber(row.llCount);
}

void RankItem::SetRanking(int place) {
    // Places 1 to 3 show a cup whose picture is named after the place; from 4 on the number shows
    // instead.
    const bool hasMedal = place <= kMedals;
    SpriteMgr::Set(m_ground, hasMedal ? "Common/row_lit" : "Common/row");
    m_cup->SetActive(hasMedal);
    if (hasMedal) SpriteMgr::Set(m_cup, UIResoucePath::RankUI + std::to_string(place));
    m_ranking->SetActive(!hasMedal);
    m_ranking->SetNumber(place);
}

DEFINE_COMPONENT(UIRank, UIBase, m_MainPanel, m_list, m_rank, m_ranking, m_vip, m_type, m_num, OnToggleChange,
                 OnCloseUI)

void UIRank::OnCreate() {
    m_MainPanel->SetActive(false);
    // Has to be joined before OnStart asks, because RankData reports a kept board from within the
    // request itself.
    RankData::Instance().OnDataFish.Add(this, &UIRank::OnDataFish);
}

void UIRank::OnStart() {
    RequestBoard(RankType::JiFen);
}

void UIRank::OnDestroy() {
    HeadTool::ClearAll();
}

void UIRank::OnToggleChange(int index) {
    AudioMgr::Play(AudioConfig::HallbuttonCut);
    // Tabs count from 0 and RankType from 1: tab 2 gives 3, CaiFu. The tabs must therefore stand
    // in the order of the enum.
    RequestBoard(static_cast<RankType>(index + 1));
}

void UIRank::RequestBoard(RankType type) {
    // Declining to retry after a timeout closes the window.
    RankData::Instance().QuestRankData(type, {this, &UIBase::Close});
}

void UIRank::OnDataFish(RankType type, const RankBoard& board) {
    m_MainPanel->SetActive(true);
    m_list->SetItems(board.rows);
    m_list->ScrollToRow(0, kScrollSeconds);
    SetSelf(type, board);
}

void UIRank::SetSelf(RankType type, const RankBoard& board) {
    // The player's place counts from one. With 50 rows, place 50 shows its number, while 0 or 51
    // shows m_rank instead.
    m_rank->SetActive(!board.ListsPlayer());
    m_ranking->SetActive(board.ListsPlayer());
    m_ranking->SetNumber(board.self.dwCurRank);
    SetVip(m_vip, UserData::Instance().VipLevel());
    SetType(m_type, type);
    m_num->SetNumber(board.self.llCount);
}

void UIRank::OnCloseUI() {
    AudioMgr::PlayClose();
    Close();
}

}  // namespace tidehall
