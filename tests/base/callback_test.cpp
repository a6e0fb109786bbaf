/*
 * Pins how a callback list behaves when its callbacks interfere with it: they add and remove
 * entries, destroy the list, outlive their owner's life or use an empty handle while it is being
 * raised.
 */
#include "base/callback.h"

#include <gtest/gtest.h>

#include "base/handle.h"
#include "base/log_capture.h"

namespace tidehall {
namespace {

TEST(CallbackList, MayChangeWhileRaised) {
    Owner first, second, third;
    CallbackList<int> list;
    std::string calls;
    // Raising 1 runs a and c: b was removed before its turn, and d, added during the raise, waits
    // for the next one. Raising 2 runs c and then d. The callback goes on using its captures after
    // removing itself, so the list must keep it alive until it returns.
    list.Add(&first, [&](int value) {
        calls += "a" + std::to_string(value);
        list.Remove(&first);
        list.Remove(&second);
        list.Add(&second, [&] { calls += "d"; });
    });
    list.Add(&second, [&] { calls += "b"; });
    list.Add(&third, [&] { calls += "c"; });
    list(1);
    list(2);
    EXPECT_EQ(calls, "a1ccd");
}

TEST(CallbackList, MayBeDestroyedWhileRaised) {
    Owner owner;
    auto list = std::make_unique<CallbackList<>>();
    list->Add(&owner, [&] { list.reset(); });
    list->Add(&owner, [] { ADD_FAILURE(); });
    (*list)();
}

TEST(CallbackList, CallbacksEndWithTheirOwner) {
    Owner owner;
    CallbackList<> list;
    int calls = 0;
    list.Add(&owner, [&] { calls += 1; });
    // Ends the callbacks added so far although the owner object itself lives on. The list no
    // longer counts them either.
    owner.RenewLife();
    list.Add(&owner, [&] { calls += 10; });
    list();
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(list.Size(), 1u);
}

TEST(CallbackList, AnEmptyHandleIsLoggedAndTheRestStillRun) {
    const LogCapture log;
    Owner owner;
    auto gone = std::make_unique<Owner>();
    const Handle<Owner> handle = gone.get();
    gone.reset();
    CallbackList<> list;
    bool reached = false;
    list.Add(&owner, [&] { handle->RenewLife(); });
    list.Add(&owner, [&] { reached = true; });
    list();
    EXPECT_TRUE(reached);
    EXPECT_TRUE(log.Contains("empty handle: tidehall::Owner"));
}

}  // namespace
}  // namespace tidehall
