/*
 * Connects events of the layers below to commerce: an award opens the popup, a logout resets the
 * cached answers and a VIP change goes to GradeUp.
 */
#include "hall/commerce/commerce.h"

#include "app/account/user_data.h"
#include "app/feature_hooks.h"
#include "hall/commerce/award/ui_show_award_window.h"
#include "hall/commerce/common/commerce_cache.h"
#include "hall/commerce/level_up/grade_up.h"

namespace tidehall {

void RegisterCommerce() {
    FeatureHooks& hooks = FeatureHooks::Instance();
    // A lambda, because Show is overloaded and takes a second argument that the hook does not
    // pass.
    hooks.ShowAward.Add(&hooks, [](const std::vector<GoodsData>& goods) { UIShowAwardWindow::Show(goods); });
    hooks.OnLogout.Add(&CommerceCache::Instance(), &CommerceCache::Reset);

    UserData& user = UserData::Instance();
    user.OnVipChange.Add(&user, [&user] { GradeUp::Show(user.VIPData); });
}

}  // namespace tidehall
