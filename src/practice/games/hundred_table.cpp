/*
 * Connects the banker table to the messages that its games share. The constructor ties five client
 * requests to methods, and those that carry a record are unpacked here first. The Tell methods go
 * the other way and turn the table's state into one message for one listener. Bet areas are
 * shifted by m_firstArea on the way in, and back again in a refusal.
 */
#include "practice/games/hundred_table.h"

namespace tidehall::practice {

using namespace hundred;

HundredTable::HundredTable(const TableSetup& setup, BankerRules tableRules, int firstArea)
    : BankerTable(setup, std::move(tableRules)), m_firstArea(firstArea) {
    On(this, MDM_GF_GAME, SUB_C_PLACE_JETTON, &HundredTable::OnPlaceJetton);
    On(this, MDM_GF_GAME, SUB_C_APPLY_BANKER, &HundredTable::Apply);
    On(this, MDM_GF_GAME, SUB_C_CANCEL_BANKER, &HundredTable::Cancel);
    On(this, MDM_GF_GAME, SUB_C_OCCUPYSEAT, &HundredTable::OnOccupySeat);
    On(this, MDM_GF_GAME, SUB_C_QUIT_OCCUPYSEAT, &HundredTable::LeaveSeat);
}

void HundredTable::OnPlaceJetton(Player& player, const CMD_C_PlaceJetton& bet) {
    if (bet.isContinuePlaceJetton) {
        RepeatBets(player);
    } else {
        // With a first area of 1, the wire's 3 becomes area 2, and its 0 becomes -1, which
        // PlaceBet refuses.
        PlaceBet(player, bet.cbJettonArea - m_firstArea, bet.lJettonScore);
    }
}

void HundredTable::OnOccupySeat(Player& player, const CMD_C_OccupySeat& request) {
    // On success TakeSeat has already told the watchers, so their update goes out before this
    // answer. Seats() is read afterwards and shows the new state.
    const bool seated = TakeSeat(player, request.cbOccupySeatIndex);
    player.Send(MDM_GF_GAME, SUB_S_OCCUPYSEAT,
                CMD_S_OccupySeat_result{.bReturnType = seated ? OccupySeat_Succeed : OccupySeat_Fail_0,
                                        .wOccupySeatChairID = player.chair,
                                        .cbOccupySeatIndex = request.cbOccupySeatIndex,
                                        .wOccupySeatChairIDArray = Seats()});
}

void HundredTable::TellRefusal(Player& to, ccFailType reason, int area, int64_t amount) {
    to.Send(MDM_GF_GAME, SUB_S_PLACE_JETTON_FAIL,
            CMD_S_PlaceJettonFail{.bFailType = reason,
                                  .wPlaceUser = to.chair,
                                  .lJettonArea = static_cast<uint8_t>(area + m_firstArea),
                                  .lPlaceScore = amount});
}

void HundredTable::TellCancelled(Player& to, const Player& applicant) {
    CMD_S_CancelBanker cancel{.wCancelApplyUserChairID = applicant.chair,
                              .dwCancelApplyUserID = applicant.account.userId};
    cancel.szCancelUser.AssignClipped(applicant.account.nickName);
    to.Send(MDM_GF_GAME, SUB_S_CANCEL_BANKER, cancel);
}

// Without a banker this sends INVALID_CHAIR, 0 gold and INVALID_USERID.
void HundredTable::TellBanker(Player& to) {
    to.Send(MDM_GF_GAME, SUB_S_CHANGE_BANKER,
            CMD_S_ChangeBanker{.wBankerUser = BankerChair(),
                               .lBankerScore = BankerGold(),
                               .dwBankerUserID = Banker() ? Banker()->account.userId : INVALID_USERID});
}

void HundredTable::TellSeats(Player& to) {
    to.Send(MDM_GF_GAME, SUB_S_UPDATE_OCCUPYSEAT,
            CMD_S_UpdateOccupySeat{.wOccupySeatChairIDArray = Seats(), .wQuitOccupySeatChairID = INVALID_CHAIR});
}

}  // namespace tidehall::practice
