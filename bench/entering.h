// Brings a benchmark's client to the screen that it measures.
#pragma once

#include "app/account/user_data.h"
#include "app/loading/ui_load.h"
#include "harness/harness.h"

namespace tidehall {

// The bare hall, without the windows that greet a login, once its entrance has played.
inline void EnterHall(Harness& harness) {
    constexpr double kEntranceSeconds = 2;
    harness.Wait("UILogin");
    UserData::Instance().isLogin_quest = false;
    harness.Click("UILogin/wechatBtn");
    harness.Wait("UIHall");
    harness.Until([] { return !UILoad::IsLoading(); });
    harness.Pass(kEntranceSeconds);
}

}  // namespace tidehall
