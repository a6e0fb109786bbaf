#include "main/features.h"

#include "app/feature_hooks.h"
#include "app/room/game_registry.h"
#include "practice/room/rooms.h"

namespace tidehall {

void JoinClientFeatures() {
    // Commerce and rewards

    // The fish game

    // Tasks, tutorial, guild and events

    // Table games
}

void JoinPracticeFeatures([[maybe_unused]] practice::Server& server) {
    // Profile and sharing

    // Commerce and rewards

    // The fish game

    // Tasks, tutorial, guild and events

    // Table games
}

}  // namespace tidehall
