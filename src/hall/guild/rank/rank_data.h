// The hall's ranking boards. One is fetched at a time, and is then shown from here for a while.
#pragma once

#include <map>
#include <vector>

#include "base/callback.h"
#include "base/singletion.h"
#include "net/protocol/records/rankings.h"

namespace tidehall {

// As bQueryType has them.
enum class RankType : uint8_t { JiFen = 1, ZongJiFen, CaiFu };

struct RankBoard {
    // Whether the player's place is among the rows.
    bool ListsPlayer() const { return self.dwCurRank >= 1 && self.dwCurRank <= rows.size(); }

    // The first place first.
    std::vector<CMD_GP_QueryRankings_List> rows;
    CMD_GP_QueryRankings_SelfandEnd self;
};

class RankData : public Singletion<RankData> {
public:
    // Leads to OnDataFish: at once for a recent board, and otherwise from behind the wait overlay.
    // `giveUp` runs when no answer has come and the player declines to try again.
    void QuestRankData(RankType type, Callback<> giveUp);
    void ClearAll() { m_boards.clear(); }

    CallbackList<RankType, const RankBoard&> OnDataFish;

private:
    struct Entry {
        RankBoard board;
        // The rows of an answer that has not ended yet.
        std::vector<CMD_GP_QueryRankings_List> arriving;
        double reuseUntil = 0;
    };

    void Init() override;
    void OnTimeOut(RankType type, const Callback<>& giveUp);
    void OnRequestRankBack(const QueryRankingsList& part);
    void OnRequestRankBackFish(const CMD_GP_QueryRankings_SelfandEnd& self);

    // Only a board that has an entry takes answers.
    std::map<RankType, Entry> m_boards;
    // The board that the end of an answer belongs to, which that message does not say.
    RankType m_curType = RankType::JiFen;
};

}  // namespace tidehall
