// Where start-up, the account and the hall reach the features above them. Those join from src/main/features.cpp.
// Games join GameRegistry, and whatever follows the account joins the lists of UserData.
#pragma once

#include <set>
#include <vector>

#include "app/account/goods.h"
#include "base/callback.h"
#include "base/singletion.h"

namespace tidehall {

class FeatureHooks : public Singletion<FeatureHooks> {
public:
    static constexpr int kShengDanActivity = 0;

    // Raise it to show the award popup in its usual form: received, no VIP upgrade, three seconds.
    CallbackList<const std::vector<GoodsData>&> ShowAward;

    // A login has succeeded and the hall is about to open.
    CallbackList<> OnLogin;
    // The account has been forgotten: forget whatever was cached for it.
    CallbackList<> OnLogout;
    // The hall's panels have slid in.
    CallbackList<> OnHallShown;

    // The schedule of timed activities tells what is open, and the hall shows the buttons.
    bool IsActivityOpen(int type) const { return m_openActivities.contains(type); }
    void SetActivityOpen(int type, bool open) {
        if (open ? m_openActivities.insert(type).second : m_openActivities.erase(type) > 0) {
            OnActivityStateChange(type, open);
        }
    }
    CallbackList<int, bool> OnActivityStateChange;

private:
    std::set<int> m_openActivities;
};

}  // namespace tidehall
