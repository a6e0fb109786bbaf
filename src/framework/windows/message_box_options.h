// All that a message box may be given beside its text.
#pragma once

#include <string>

#include "base/callback.h"

namespace tidehall {

struct MessageBoxOptions {
    std::string title = "友情提示";
    Callback<> confirm;
    // Giving one shows the cancel button.
    Callback<> cancel;
    // For a cancel button that only closes the box.
    bool showCancel = false;
    // Giving one shows the do-not-show-again toggle, whose state it gets on each change.
    Callback<bool> toggleSetter;
    // While a box with this key is open and unanswered, asking again changes nothing.
    std::string key;
};

}  // namespace tidehall
