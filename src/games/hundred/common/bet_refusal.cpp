/*
 * Looks the server's cause up in the caller's table and opens a message box for each match.
 */
#include "games/hundred/common/bet_refusal.h"

#include "framework/windows/window_mgr.h"

namespace tidehall {

void ShowRefusal(std::span<const BetRefusal> refusals, hundred::ccFailType type) {
    for (const BetRefusal& refusal : refusals) {
        if (refusal.type == type) WindowMgr::ShowMessageBox(refusal.text, {.key = refusal.key});
    }
}

}  // namespace tidehall
