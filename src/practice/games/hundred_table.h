// What the practice tables of niuniu and the car race say alike: the requests, refusals, the bank and the seats.
#pragma once

#include "practice/games/banker_table.h"

namespace tidehall::practice {

class HundredTable : public BankerTable {
protected:
    // `firstArea` is the wire's number for area 0.
    HundredTable(const TableSetup& setup, BankerRules rules, int firstArea);

    // The fields that all the scene records have.
    template <class Scene>
    Scene CommonScene(const Player& to) const {
        Scene scene;
        scene.cbTimeLeave = TimeLeft();
        scene.lUserMaxScore = to.account.Gold();
        scene.wBankerUser = BankerChair();
        scene.cbBankerTime = BankerRounds();
        scene.lBankerScore = BankerGold();
        scene.bEnableSysBanker = rules.systemBanker;
        scene.lApplyBankerCondition = hundred::kLeastBankerGold;
        scene.szGameRoomName.AssignClipped(Spec().name);
        return scene;
    }

    // The same for the record that opens the betting.
    template <class Start>
    Start CommonStart(const Player& to) const {
        Start start;
        start.cbTimeLeave = TimeLeft();
        start.wBankerUser = BankerChair();
        start.lBankerScore = BankerGold();
        start.lUserMaxScore = to.account.Gold();
        start.isContinuePlace = CanRepeat(to);
        return start;
    }

private:
    void OnPlaceJetton(Player& player, const hundred::CMD_C_PlaceJetton& bet);
    void OnOccupySeat(Player& player, const hundred::CMD_C_OccupySeat& request);

    void TellRefusal(Player& to, hundred::ccFailType reason, int area, int64_t amount) override;
    void TellCancelled(Player& to, const Player& applicant) override;
    void TellBanker(Player& to) override;
    void TellSeats(Player& to) override;

    int m_firstArea;
};

}  // namespace tidehall::practice
