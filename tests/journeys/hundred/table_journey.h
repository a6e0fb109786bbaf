// The fixture of a journey at a hundred-player table.
#pragma once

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

    void ExpectGold(int64_t gold, Where where = Where::current()) {
        const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "ExpectGold");
        EXPECT_EQ(Me().Gold(), gold);
        EXPECT_EQ(TextOf(kGoldLabel), GameUtils::MoneyGetStr(gold));
    }

private:
    Owner m_preparation;
};

}  // namespace tidehall
