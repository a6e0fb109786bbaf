// The fixture of a journey at a hundred-player table.
#pragma once

#include "engine/ui/fade_group.h"
#include "framework/utils/money_text.h"
#include "games/table/ui_mnni_goldlist_view.h"
#include "journeys/hall_journey.h"
#include "net/protocol/games/hundred.h"
#include "practice/games/banker_table.h"

namespace tidehall {

template <class PracticeTable, uint16_t Kind>
class TableJourney : public HallJourney {
protected:
    // Small enough to be shown in full, so that the text can be held against the ledger.
    static constexpr int64_t kGold = 500'000;
    static constexpr bool kBankerTable = Kind == ERoomStateIng::HLZZ || Kind == ERoomStateIng::TenThirty;
    static constexpr const char* kGoldLabel = kBankerTable ? "mm_Gold" : "userGold";

    void SitDown(int64_t gold = kGold) {
        Me().SetBalance(practice::Asset::Gold, gold);
        LogIn();
        Click("UIHall/smaleBtn");
        EnterFromPanel();
    }

    void EnterFromPanel() {
        const std::map<int, std::string> icons = {{ERoomStateIng::CarRace, "BCBM"},
                                                  {ERoomStateIng::OneHUndredNiuniu, "BRNN"},
                                                  {ERoomStateIng::HLZZ, "HLZZ"},
                                                  {ERoomStateIng::TenThirty, "SDB"}};
        Click("UISmalGame/" + icons.at(Kind));
        Wait(kGoldLabel);
        WaitForLoading();
    }

    // The next table is set up by `prepare` just before it tells the client its state.
    void PrepareTable(std::function<void(PracticeTable&)> prepare) {
        m_preparation.RenewLife();
        Server().template Get<practice::Rooms>().OnTableOpened.Add(&m_preparation, [=, this](practice::Table& table) {
            table.OnWatch.Add(&m_preparation, [=, &table] { prepare(dynamic_cast<PracticeTable&>(table)); });
        });
    }

    // Comes to a table whose betting has begun, on which the player's own bet of `amount` already lies on `area`.
    void SitDownWithBetLaid(int area, int64_t amount) {
        PrepareTable([this, area, amount](PracticeTable& table) {
            table.SkipPhase();
            table.PlaceBet(*table.FindPlayer(Me().userId), area, amount);
        });
        SitDown();
    }

    PracticeTable& Table() {
        return dynamic_cast<PracticeTable&>(*Server().template Get<practice::Rooms>().TableOf(Me()));
    }
    practice::Player& MyChair() { return *Table().FindPlayer(Me().userId); }
    practice::Service& Room() { return RoomOf(Kind).GetService(); }

    // Hurries the server on to the next phase of that kind.
    void SkipTo(uint8_t status) {
        Step(2);
        do {
            Table().SkipPhase();
            Step(2);
        } while (Table().Status() != status);
    }
    void SkipToFree() { SkipTo(hundred::GAME_SCENE_FREE); }
    void SkipToBetting() { SkipTo(hundred::GAME_SCENE_PLACE_JETTON); }
    void SkipToEnd() { SkipTo(hundred::GAME_SCENE_GAME_END); }

    // As if the server had sent it.
    void Push(uint16_t sub, const auto& record) {
        Room().Broadcast(MDM_GF_GAME, sub, record);
        Step(2);
    }

    int LyingChips() { return Find<UIMnniGoldlistView>("goldaslIstViewCode").LyingCount(); }

    // The chips in play that are not upright, and all of them.
    std::pair<int, int> TurnedChips() {
        int turned = 0, shown = 0;
        const Node& view = Find<UIMnniGoldlistView>(kBankerTable ? "coins" : "goldaslIstViewCode").GetNode();
        for (const auto& chip : view.Children()) {
            if (!chip->IsActive()) continue;
            ++shown;
            if (std::abs(chip->Angle()) > 0.01f) ++turned;
        }
        return {turned, shown};
    }

    // How much the seat shows of its empty picture and of its occupant.
    std::pair<float, float> SeatAlphas(int seat) {
        const std::string path = "Chair" + std::to_string(seat);
        return {Find<FadeGroup>(path + "/chariBTImage").Alpha(), Find<FadeGroup>(path + "/occupant").Alpha()};
    }

    // Seat 0 is given a robot who then leaves the room, and is named empty twice while it shows the empty seat again.
    // The leaver goes at once, and the second list leaves the seat's fade to run its course.
    void EmptyASeatTwice() {
        hundred::CMD_S_UpdateOccupySeat update{.wOccupySeatChairIDArray = Table().Seats()};
        const std::vector<practice::Player*> robots = Table().Robots();
        const auto standing = std::ranges::find_if(robots, [&](const practice::Player* robot) {
            return robot != Table().Banker() && std::ranges::count(update.wOccupySeatChairIDArray, robot->chair) == 0;
        });
        ASSERT_NE(standing, robots.end());
        update.wOccupySeatChairIDArray[0] = (*standing)->chair;
        Push(hundred::SUB_S_UPDATE_OCCUPYSEAT, update);
        Pass(1.6);
        EXPECT_EQ(SeatAlphas(0), std::pair(0.f, 1.f));

        Table().RemoveRobot(**standing);
        Step(2);
        update.wOccupySeatChairIDArray[0] = INVALID_CHAIR;
        Push(hundred::SUB_S_UPDATE_OCCUPYSEAT, update);
        EXPECT_EQ(SeatAlphas(0).second, 0);
        Pass(0.25);
        const float halfway = SeatAlphas(0).first;
        EXPECT_GT(halfway, 0);
        EXPECT_LT(halfway, 1);
        Push(hundred::SUB_S_UPDATE_OCCUPYSEAT, update);
        EXPECT_GE(SeatAlphas(0).first, halfway);
        Pass(0.25);
        EXPECT_EQ(SeatAlphas(0), std::pair(1.f, 0.f));
    }

    void ExpectGold(int64_t gold, Where where = Where::current()) {
        const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "ExpectGold");
        EXPECT_EQ(Me().Gold(), gold);
        EXPECT_EQ(TextOf(kGoldLabel), GameUtils::MoneyGetStr(gold));
    }

private:
    Owner m_preparation;
};

}  // namespace tidehall
