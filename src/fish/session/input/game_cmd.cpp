/*
 * Turns a typed line into a test request for the server, and F11 into a made-up sweep result for
 * this client. A line goes through ParseTestCommand, and nothing is sent when that yields no
 * command. The key press builds its result from the fish now on screen and hands it straight to
 * the room's outcome handler.
 */
#include "fish/session/input/game_cmd.h"

#include "base/text.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"
#include "fish/session/fish/fish.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/world/fish_game.h"
#include "fish/session/world/outcomes.h"
#include "net/transport/tcp_client_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(GameCMD, UIBase, content, OnSubmit)

std::optional<CMD_C_TestScence> ParseTestCommand(std::string_view line) {
    const std::vector<std::string_view> words = Split(line, ' ');
    // Words past the second are ignored. A line with fewer than two words gives no value, so
    // words[0] is read only when it exists.
    const std::optional<int> value = words.size() >= 2 ? ParseNumber<int>(words[1]) : std::nullopt;
    if (!value) return std::nullopt;
    if (words[0] == "yuchao") return CMD_C_TestScence{.Type = CMD_C_TestScence::kTide, .Value = *value};
    if (words[0] == "yu") return CMD_C_TestScence{.Type = CMD_C_TestScence::kFish, .Value = *value};
    return std::nullopt;
}

void GameCMD::OnUpdate() {
    if (Input::Instance().WasPressed(Key::F11)) PreviewSweep();
}

void GameCMD::OnSubmit() {
    if (const auto command = ParseTestCommand(content->GetText())) {
        Send(SocketType_Room, MDM_GF_GAME, SUB_C_TASK_GUO, *command, Hint::Yes);
    }
}

// The largest fish takes all on screen along, on this client alone.
void GameCMD::PreviewSweep() {
    FishGameMgr& room = *FishGameMgr::Instance();
    FishGame* world = room.CurGame();
    const Fish* sweeper = world ? world->GetMaxFish() : nullptr;
    // Without a world or a fish to lead the sweep there is nothing to preview.
    if (!sweeper) return;
    CMD_S_CatchSweepFishResult_3DRP result{.fish_id = sweeper->ID()};
    result.catch_fish_id = IdsOf(world->GetFishInScreen());
    // The room's own, so that its catch voice does not repeat the last one.
    room.WorldOutcomes()->OnCatchSweepFishResult(result);
}

}  // namespace tidehall
