// The fixture of the journeys through the shop and the rewards.
#pragma once

#include "hall/commerce/award/ui_show_award_window.h"
#include "journeys/hall_journey.h"

namespace tidehall {

class CommerceJourney : public HallJourney {
protected:
    using Asset = practice::Asset;
    using Goods = std::vector<GoodsData>;

    practice::Service& Hall() { return Server().Hall(); }
    size_t Asked(CommandId sub) { return Hall().CountRequests(MDM_GP_CUSTOM, sub); }

    // Waits for the award popup, closes it by its button, and tells what it showed.
    Goods ReceiveAward(Where where = Where::current()) {
        Goods goods = Find<UIShowAwardWindow>("UIShowAwardWindow", where).ShownGoods();
        Click("UIShowAwardWindow/receive", where);
        Gone("UIShowAwardWindow", where);
        return goods;
    }

    // Waits for a message box with that text, and presses one of its buttons.
    void Answer(std::string_view text, const std::string& button = "确定", Where where = Where::current()) {
        See("UIMessageBox", text, where);
        Click("UIMessageBox/" + button, where);
        Gone("UIMessageBox", where);
    }

    // Leaves by that button, for a hall that shows the ledger's balances.
    void LeaveBy(std::string_view button, Where where = Where::current()) {
        Click(button, where);
        WaitForHall(where);
        ExpectLedgerShown(where);
    }
};

}  // namespace tidehall
