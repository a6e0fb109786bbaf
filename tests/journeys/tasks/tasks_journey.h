// The fixture of the journeys through the tasks and the tutorial.
#pragma once

#include "hall/commerce/award/ui_show_award_window.h"
#include "journeys/fish/fish_journey.h"

namespace tidehall {

class TasksJourney : public FishJourney {
protected:
    // As if the player had done it.
    void Do(practice::Deed deed, int64_t amount = 1, int detail = 0) {
        Server().Get<practice::Accounts>().Report(Me(), deed, amount, detail);
        Step(2);
    }

    // Waits for the award popup, and then until it has gone.
    std::vector<GoodsData> Awarded(Where where = Where::current()) {
        const auto popup = [] { return Scene::Instance().Root().GetComponentInChildren<UIShowAwardWindow>(); };
        Until([&] { return static_cast<bool>(popup()); }, where);
        const std::vector<GoodsData> goods = popup()->ShownGoods();
        Until([&] { return !popup(); }, where);
        return goods;
    }

    // The lit button is only a picture: the whole bar takes the tap.
    void ClaimNewTask(Where where = Where::current()) {
        Wait("UINewTask/highlight", where);
        Pass(0.6);
        Click("UINewTask/performBT", where);
    }
};

}  // namespace tidehall
