/*
 * Fetches ranking boards and keeps each for reuse until 100 seconds after it was requested.
 * QuestRankData reports a kept board at once, or makes an entry and asks the server. Rows gather
 * in that entry until the finishing message turns them into a sorted board and fires OnDataFish.
 */
#include "hall/guild/rank/rank_data.h"

#include <algorithm>

#include "app/dialogs/ask.h"
#include "engine/scene/frame_time.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

constexpr double kReuseSeconds = 100;

}  // namespace

void RankData::Init() {
    Listen(this, SocketType_Login, MDM_GP_USER_SERVICE, SUB_GP_QUERY_RINKINGS_RETURN, &RankData::OnRequestRankBack);
    Listen(this, SocketType_Login, MDM_GP_USER_SERVICE, SUB_GP_QUERY_RINKINGS_RETURN_finish,
           &RankData::OnRequestRankBackFish);
}

void RankData::QuestRankData(RankType type, Callback<> giveUp) {
    m_curType = type;
    Entry& entry = m_boards[type];
    if (entry.reuseUntil > Time::Now()) return OnDataFish(type, entry.board);

    entry = {.reuseUntil = Time::Now() + kReuseSeconds};
    UINetLoading::StartLoading(kShortWait, {this, [=, this] { OnTimeOut(type, giveUp); }});
    SendToHall(MDM_GP_USER_SERVICE, SUB_GP_QUERY_RINKINGS,
               CMD_GP_QueryRankings{.bQueryType = static_cast<uint8_t>(type)});
}

void RankData::OnTimeOut(RankType type, const Callback<>& giveUp) {
    // Without the entry a late answer is dropped, and a retry asks the server instead of reusing
    // an empty board.
    m_boards.erase(type);
    if (!giveUp) return;
    WindowMgr::ShowMessageBox("网络连接失败，是否重试",
                              {.confirm = {this, [=, this] { QuestRankData(type, giveUp); }}, .cancel = giveUp});
}

void RankData::OnRequestRankBack(const QueryRankingsList& part) {
    for (const CMD_GP_QueryRankings_List& row : part.list) {
        // The rows name their board, so the finishing message is matched to the rows that came
        // before it. An answer without rows falls to the type last requested.
        m_curType = static_cast<RankType>(row.bQueryType);
        if (const auto entry = m_boards.find(m_curType); entry != m_boards.end()) entry->second.arriving.push_back(row);
    }
}

void RankData::OnRequestRankBackFish(const CMD_GP_QueryRankings_SelfandEnd& self) {
    const auto entry = m_boards.find(m_curType);
    if (entry == m_boards.end()) return;
    UINetLoading::EndLoading();
    RankBoard& board = entry->second.board;
    board = {std::exchange(entry->second.arriving, {}), self};
    // Lowest Ranking first; rows with equal values keep the order in which they arrived.
    std::ranges::stable_sort(board.rows, {}, &CMD_GP_QueryRankings_List::Ranking);
    OnDataFish(m_curType, board);
}

}  // namespace tidehall
