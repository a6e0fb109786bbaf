/*
 * Drives a FishGame without a room, feeding it from the lines in CreatItems. StroeCfg has to
 * install the tables first; then OnCreate builds the world and OnUpdate moves it on. The lines are
 * filled in by hand or from the streams of a tide, and both AddFish and AddFishTide read them,
 * drawing ids from one shared counter so that no two spawns get the same one.
 */
#include "fish/session/preview/game_simulation.h"

#include "base/log.h"
#include "engine/scene/component_type.h"
#include "fish/session/authoring/create_path.h"
#include "fish/session/authoring/fish_tide_info.h"
#include "fish/session/authoring/product_fish_tide.h"
#include "fish/session/authoring/store_fish_config.h"
#include "fish/session/authoring/store_path.h"
#include "fish/session/fish/fish_info.h"
#include "fish/session/paths/path_group.h"
#include "fish/session/tides/fish_tide_small.h"
#include "fish/session/tides/fish_tide_special.h"
#include "fish/session/world/fish_game.h"
#include "net/protocol/records/fish_scene.h"

namespace tidehall {
namespace {

constexpr int kRoomLevel = 1;
// Whatever a stream is laid out for, it is tried out with this many fish.
constexpr int kFishPerStream = 50;
// Rides the streams that take any kind.
constexpr FishType kStandIn = FishType::DUOBAOYU;

FishType KindOf(const CreatItemGS& line) {
    return line.f ? line.f->FishKind : kStandIn;
}

}  // namespace

DEFINE_COMPONENT(GameSimulation, Component, showPath)

GameSimulation::GameSimulation() = default;
// Defined here because the header only declares FishGame, and the unique_ptr needs the whole type
// to delete it.
GameSimulation::~GameSimulation() = default;

bool GameSimulation::StroeCfg(Node& authoringScene) {
    PathGroup::Install(PathGroup(authoringScene.GetComponentInChildren<StorePath>()->Do()));
    FishConfig::Install(FishConfig(authoringScene.GetComponentInChildren<StoreFishConfig>()->Do()));
    const std::vector<FishTideCFG> tides = authoringScene.GetComponentInChildren<ProductFishTide>()->Do();
    // An empty list counts as a fault: the tides in use stay, though paths and fish have already
    // been replaced.
    if (!tides.empty()) FishTideConfig::Install(FishTideConfig(tides));
    return !tides.empty();
}

void GameSimulation::OnCreate() {
    m_game = std::make_unique<FishGame>(kRoomLevel);
}

void GameSimulation::OnUpdate() {
    m_game->OnUpdate();
    for (const CreatItemGS& line : CreatItems) {
        if (showPath && line.p) line.p->DrawPath();
    }
}

void GameSimulation::OnDestroy() {
    // Needs the world, so it has to come before the reset.
    Clear();
    m_game.reset();
}

void GameSimulation::SetFishWithFishTide() {
    if (!fti) return;
    CreatItems.clear();
    for (const FishTideItem* item : fti->Items()) CreatItems.push_back({item->fishKind, item->path, kFishPerStream});
}

void GameSimulation::AddFish() {
    for (const CreatItemGS& line : CreatItems) {
        // A line without a path has nowhere to swim and is passed over, as is one with a count of
        // 0 or less.
        if (!line.p || line.count <= 0) continue;
        if (line.count == 1) {
            m_game->AddFish(m_nextFishId++, KindOf(line), line.p->id, 0, 0, true);
            continue;
        }
        std::vector<CMD_S_FishTrace_3DRP> school(line.count);
        for (CMD_S_FishTrace_3DRP& spawn : school) {
            // With the counter at 1, a line of 3 takes the ids 1, 2 and 3, and the next line
            // starts at 4.
            spawn.fish_id = m_nextFishId++;
            spawn.fish_kind = KindOf(line);
            spawn.path_id = line.p->id;
        }
        m_game->AddFishTide(std::make_unique<FishTideSmall>(school, 0, *m_game));
    }
}

void GameSimulation::AddFishTide() {
    if (!fti) return Log::Error("没有设置鱼潮");
    std::vector<int> ids;
    std::vector<FishType> kinds;
    // Only kinds and counts are used here, not the paths. The two lists run in parallel: lines of
    // 2 and 3 fish give five ids, each with its kind at the same index.
    for (const CreatItemGS& line : CreatItems) {
        for (int i = 0; i < line.count; ++i) {
            ids.push_back(m_nextFishId++);
            kinds.push_back(KindOf(line));
        }
    }
    if (!ids.empty()) m_game->AddFishTide(std::make_unique<FishTideSpecial>(ids, kinds, fti->kind, *m_game, 0));
}

void GameSimulation::Clear() {
    m_game->Clear(true);
}

}  // namespace tidehall
