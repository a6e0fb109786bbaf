/*
 * Construction deals the announced fish over the scene's streams, then switches floor and music
 * and queues a banner. OnUpdate releases fish as they fall due, drops finished streams, waits
 * m_delayEnd seconds once none is left, then stops the music and flags the tide. The creators
 * point into the tide table, which must outlive them.
 */
#include "fish/session/tides/fish_tide_special.h"

#include <map>

#include "fish/session/fish/fish_world.h"
#include "fish/session/scene/fish_scene_control.h"
#include "fish/session/scene/scene_const.h"
#include "framework/audio/audio_mgr.h"
#include "net/protocol/records/fish_scene.h"

namespace tidehall {
namespace {

constexpr const char* kBanner = "yuchaolaixi 1";
constexpr int kMusicLayer = 1;

}  // namespace

int TideBackground(int drawn, int current) {
    // With 3 floors, a drawn 3 that is already showing becomes 1.
    return drawn == current ? drawn % FishSceneControl::kBackgroundCount + 1 : drawn;
}

FishTideSpecial::FishTideSpecial(const CMD_S_SwitchScene& data, float time, FishWorld& world) : FishTide(world) {
    Deal(data.fish_id, data.fish_kind, data.scene_kind, time);
    ChangeBg(static_cast<int>(data.fish_id.size()));
}

FishTideSpecial::FishTideSpecial(std::span<const int> ids, std::span<const FishType> types, SceneKind kind,
                                 FishWorld& world, float time)
    : FishTide(world) {
    Deal(ids, types, kind, time);
    ChangeBg(ids.empty() ? 0 : ids.front());
}

void FishTideSpecial::Deal(std::span<const int> ids, std::span<const FishType> types, SceneKind kind, float time) {
    const FishTideCFG* scene = FishTideConfig::Instance().Get(kind);
    if (!scene) return;
    m_delayEnd = scene->delayEnd;
    // One creator per item in table order, so that an item's id indexes m_creators below. At age
    // 10 with a delay of 4, the first fish was due 6 seconds ago.
    for (const FishTideItemCFG& item : scene->items) m_creators.push_back({&item, Time::Real() - time + item.delay});

    struct Round {
        std::vector<const FishTideItemCFG*> streams;
        size_t dealt = 0;
    };
    std::map<FishType, Round> rounds;
    for (size_t i = 0; i < std::min(ids.size(), types.size()); ++i) {
        const auto [entry, isNew] = rounds.try_emplace(types[i]);
        Round& round = entry->second;
        if (isNew) round.streams = scene->Get(types[i]);
        // Also keeps the remainder below from dividing by zero.
        if (round.streams.empty()) continue;
        // Each kind takes its streams in turn: with streams 2 and 5, its fish go to 2, 5, 2.
        m_creators[round.streams[round.dealt++ % round.streams.size()]->id].fishs.push_back({types[i], ids[i]});
    }
}

void FishTideSpecial::ChangeBg(int seed) {
    FishSceneControl& control = SceneConst::Instance().SceneControl();
    const int drawn = SceneConst::RangeInt(seed, 1, FishSceneControl::kBackgroundCount);
    control.ChangeBg(TideBackground(drawn, control.CurrId()), FishSceneControl::SceneBgType::PingYi);
    m_world.QueueBanner(kBanner);
    // Kept in a member because OnUpdate needs the same name to stop the track.
    m_music = AudioConfig::FishTide[SceneConst::RangeInt(static_cast<int>(Time::Now()), 0, 1)];
    AudioMgr::PlayBack(m_music, kMusicLayer, false);
}

void FishTideSpecial::Creator::ReleaseDue(FishWorld& world) {
    // Catches up in one call: first due 6 seconds ago with dur 4, it releases fish aged 6 and 2
    // and has the next due in 2. The step runs on continue too, so a dead fish still uses up its
    // slot.
    for (; !IsOver() && nextTime < Time::Real(); nextTime += cfg->dur) {
        const Announced& fish = fishs[cur++];
        if (fish.id <= 0) continue;
        const int age = SecondsToSteps(static_cast<float>(Time::Real() - nextTime));
        world.AddFish(Data2FishStruct(fish.id, fish.type, cfg->path, 0, age, true));
    }
}

void FishTideSpecial::OnUpdate() {
    if (Remove()) return;
    if (m_endTime) {
        if (Time::Real() < *m_endTime) return;
        AudioMgr::StopBack(m_music);
        return SetRemove();
    }
    // Erasing breaks the match of index and id, which only Deal relies on. A stream that runs out
    // during this update is erased in the next, and only then can m_endTime be set.
    std::erase_if(m_creators, [](const Creator& creator) { return creator.IsOver(); });
    for (Creator& creator : m_creators) creator.ReleaseDue(m_world);
    if (m_creators.empty()) m_endTime = Time::Real() + m_delayEnd;
}

}  // namespace tidehall
