/*
 * Keeps the fish of one table in a map by id, each with the times at which it is born, in plain
 * view and gone, all on a clock that can stand still. Fish come through Spawn, Summon or
 * StartTide, which use Add and then broadcast what they added. No position is tracked: InView
 * compares the clock with each fish's window, and Tidy, run on a timer, drops fish whose time is
 * up and ends the tide. Since all of this reads Now(), a freeze delays departures and the tide's
 * end alike.
 */
#include "practice/fish/sea.h"

#include <cmath>

#include "base/checked.h"
#include "base/clock.h"
#include "practice/fish/fish_rooms.h"
#include "practice/fish/species.h"

namespace tidehall::practice {
namespace {

using enum FishType;

// All in seconds.
constexpr double kTidyGap = 0.5;
// Clients run a little behind, and bosses rest on their way.
constexpr double kGrace = 4;
// A client that arrives later sees each school as a line, since ages travel in whole seconds.
constexpr double kFollowerGap = 1;
constexpr double kTideLeadIn = 3;
constexpr double kTideCrossing = 18;

// The shares of its path between which a fish is well inside the screen.
constexpr double kViewFrom = 0.32;
constexpr double kViewUntil = 0.66;
// Fewer of a kind than this do not stream in evenly over a tide.
constexpr int kStream = 8;
// It begins in the middle of the screen, where the whirlpool opens.
constexpr int kSummonPath = 2000;

struct Run {
    FishType kind;
    int count;
};

// The position of a plan in kTidePlans is its SceneKind, so the order matters. A plan has to
// outlast the lead-in and one crossing, 21 seconds together; the shortest, at 37, leaves 16 for
// its fish to stream in.
struct TidePlan {
    int seconds;
    std::vector<Run> runs;
};

// The counts that make each formation whole: see docs/fish.md.
const TidePlan kTidePlans[Sea::kTides] = {
    {40, {{XIAOHUANGYU, 72}, {XIAOCHOUYU, 44}, {JIANYU, 2}, {MOGUIYU, 2}, {SHAYU, 1}, {JINGYU, 1}, {JINLONG, 1}}},
    {37, {{XIAOCAOYU, 78}, {REDAIZIYU, 42}, {REDAIHUANGYU, 24}, {YUWANG2, 1}, {YUWANG5, 1}, {YUWANG3, 1}}},
    {43, {{DAYANJINYU, 36}, {REDAIZIYU, 36}, {LINGDANGYU, 22}, {HAIGUI, 3}, {DUOBAOYU, 1}, {DASANYUAN3, 1}}},
    {37, {{XIAOHUANGYU, 90}, {HETUN, 44}, {XUANGUI, 1}}},
    {40,
     {{XIAOCAOYU, 45}, {HUTOUYU, 14}, {TIANSHIYU, 7}, {HUDIEYU, 5}, {HONGBANCHIYU, 5}, {JIANYU, 3}, {NAJIANVWANG, 1}}},
    {43, {{DENGLONGYU, 9}, {XIAOCHOUYU, 17}, {XIAOHUANGYU, 34}, {LIKUI, 1}}},
};

SizedSceneParam RecordOf(const TidePlan& plan) {
    SizedSceneParam record;
    record.Time = plan.seconds;
    for (const Run& run : plan.runs) {
        record.mSceneFishPramAry.push_back({.FishType = static_cast<int32_t>(run.kind), .Count = run.count});
    }
    return record;
}

// A fish that enters at 100 and crosses in 20 seconds counts as in view from 106.4 until 113.2. A
// crossing of 0 gives an empty window, so InView never returns that fish.
void SetView(SeaFish& fish, double entersAt, double crossing) {
    fish.inViewFrom = entersAt + crossing * kViewFrom;
    fish.inViewUntil = entersAt + crossing * kViewUntil;
}

uint32_t MultipleOf(const SeaFish& fish) {
    return static_cast<uint32_t>(SpeciesOf(fish.kind).multiple);
}

}  // namespace

Sea::Sea(FishTable& table) : m_table(table), m_clockStart(Clock::Current().Monotonic()) {
    for (const TidePlan& plan : kTidePlans) table.config.vASP.push_back(RecordOf(plan));
    table.OnStatus.Add(this, [this](Player&, CMD_S_GameStatus& status) { Describe(status); });
    table.GetServer().Every(this, kTidyGap, &Sea::Tidy);
}

double Sea::Now() const {
    return m_frozenAt.value_or(Clock::Current().Monotonic() - m_clockStart);
}

// Map nodes stay where they are, so the pointer outlives other arrivals, but not the removal of
// this fish by Remove, Tidy, StartTide or a snake king.
SeaFish* Sea::Find(int id) {
    const auto found = m_fish.find(id);
    return found == m_fish.end() ? nullptr : &found->second;
}

std::vector<const SeaFish*> Sea::InView() const {
    std::vector<const SeaFish*> seen;
    for (const auto& [id, fish] : m_fish) {
        if (Now() >= fish.inViewFrom && Now() < fish.inViewUntil) seen.push_back(&fish);
    }
    return seen;
}

// --- Arrivals

SeaFish& Sea::Add(FishType kind, int path, double bornAt) {
    // A path missing from the chart takes 0 seconds, so its fish is never in view and leaves after
    // kGrace alone.
    const double crossing = m_table.GetServer().Get<FishRooms>().Chart().Seconds(path);
    SeaFish& fish = m_fish[++m_lastId];
    fish = {.id = m_lastId, .kind = kind, .path = path, .blood = SpeciesOf(kind).blood, .bornAt = bornAt};
    fish.goneAt = bornAt + crossing + kGrace;
    SetView(fish, bornAt, crossing);
    return fish;
}

std::optional<int> Sea::AnyPath(FishType kind) const {
    const std::vector<int>& paths = m_table.GetServer().Get<FishRooms>().Chart().PathsOf(kind);
    return paths.empty() ? std::nullopt : std::optional(m_table.Rng().Pick(paths));
}

int Sea::Spawn(FishType kind, int count, std::optional<int> path, double age) {
    if (!path) path = AnyPath(kind);
    // This comes before the sea is cleared, so a spawn that fails kills nothing. It also keeps the
    // list from being empty when front() is read at the end.
    if (!path || count < 1) return 0;
    // The snake king's arrival kills all else, on each client by itself.
    if (kind == SHEWANG) m_fish.clear();

    FishTracList arrivals;
    for (int place = 0; place < count; ++place) {
        // A school of three with an age of 10 gets fish born 10, 9 and 8 seconds ago. With an age
        // of 0 the followers are born in the future, and Describe leaves them out until then.
        const SeaFish& fish = Add(kind, *path, Now() - age + place * kFollowerGap);
        arrivals.list.push_back({.path_id = fish.path,
                                 .fish_kind = kind,
                                 .fish_id = fish.id,
                                 .bGroup = count > 1,
                                 .fish_score = MultipleOf(fish),
                                 .HP = Saturate<uint8_t>(fish.blood)});
    }
    m_table.Broadcast(MDM_GF_GAME, SUB_S_FISH_TRACE, arrivals);
    return arrivals.list.front().fish_id;
}

void Sea::Summon(FishType kind, const Player& summoner) {
    const int id = Add(kind, kSummonPath, Now()).id;
    m_table.Broadcast(MDM_GF_GAME, SUB_S_CALL_FISH,
                      CMD_S_CallFish{.wChair = summoner.chair, .iFishID = id, .iPathID = kSummonPath, .eFK = kind});
}

// --- Tides

void Sea::StartTide(SceneKind kind) {
    const TidePlan* plan = At(kTidePlans, static_cast<int>(kind));
    if (!plan) return;
    // The thaw comes first, or the tide would begin on a clock that stands still.
    if (m_frozenAt) Freeze(0);
    std::erase_if(m_fish, [](const auto& entry) { return entry.second.kind != SHEWANG; });
    m_tide = {kind, Now(), Now() + plan->seconds};

    CMD_S_SwitchScene message{.scene_kind = kind};
    const double streaming = plan->seconds - kTideLeadIn - kTideCrossing;
    for (const Run& run : plan->runs) {
        for (int place = 0; place < run.count; ++place) {
            SeaFish& fish = Add(run.kind, 0, Now());
            // Read before the push, the size is this fish's index in the message, counted across
            // all runs.
            fish.tideNumber = static_cast<uint32_t>(message.fish_id.size());
            fish.goneAt = m_tide->endsAt + kGrace;
            // In the first plan 40 - 3 - 18 leaves 19 seconds for streaming, so place 36 of 72
            // enters 3 + 9.5 = 12.5 seconds into the tide. A kind with fewer than kStream fish
            // gets the empty window: Find knows it, InView does not.
            SetView(fish, Now() + kTideLeadIn + streaming * place / run.count, run.count < kStream ? 0 : kTideCrossing);
            message.fish_kind.push_back(run.kind);
            message.fish_id.push_back(fish.id);
        }
    }
    m_table.Broadcast(MDM_GF_GAME, SUB_S_SWITCH_SCENE, message);
}

double Sea::TideSecondsLeft() const {
    return m_tide ? std::max(m_tide->endsAt - Now(), 0.) : 0;
}

// --- Time

void Sea::Freeze(uint32_t seconds) {
    m_thaw.RenewLife();
    // Now() must be read before m_frozenAt changes. Frozen at 50, the clock still says 50 when the
    // thaw comes, and the start is then moved so that it runs on from 50, however long the freeze
    // was.
    const double now = Now();
    m_clockStart = Clock::Current().Monotonic() - now;
    m_frozenAt = seconds > 0 ? std::optional(now) : std::nullopt;
    if (seconds > 0) m_table.GetServer().After(&m_thaw, seconds, [this] { Freeze(0); });
    m_table.Broadcast(MDM_GF_GAME, SUB_S_FISH_FROZEN, CMD_S_FishFrozen{.dwTime = seconds});
}

void Sea::Tidy() {
    std::erase_if(m_fish, [this](const auto& entry) { return entry.second.goneAt <= Now(); });
    if (m_tide && TideSecondsLeft() == 0) {
        m_tide.reset();
        m_table.Broadcast(MDM_GF_GAME, SUB_S_SCENE_END);
    }
}

void Sea::Describe(CMD_S_GameStatus& status) const {
    constexpr auto kNoTide = static_cast<uint32_t>(SceneKind::SCENE_KIND_COUNT);
    status.ScenceLeftTime = static_cast<uint32_t>(std::ceil(TideSecondsLeft()));
    const bool inTide = status.ScenceLeftTime > 0;
    if (inTide) {
        status.CurScecneKind = m_tide->kind;
        status.ScencePassTime = static_cast<uint32_t>(Now() - m_tide->startedAt);
    }
    for (const auto& [id, fish] : m_fish) {
        // An unborn fish would have a negative age below, which an unsigned field cannot hold.
        // Tide fish outlive their tide by kGrace, but are left out once it is over. The map runs
        // by id, so the oldest fish get in first when the list fills up.
        if (fish.bornAt > Now() || (fish.tideNumber && !inTide) || status.Fishs.size() == MaxFishCount) continue;
        status.Fishs.push_back({.PathID = fish.path,
                                .FishKind = fish.kind,
                                .FishID = id,
                                .FishMul = MultipleOf(fish),
                                .LeftTime = static_cast<uint32_t>((Now() - fish.bornAt) * 1000),
                                .ScenceID = fish.tideNumber ? static_cast<uint32_t>(m_tide->kind) : kNoTide,
                                .ScenceNum = fish.tideNumber.value_or(0),
                                .CurHP = Saturate<uint8_t>(fish.blood),
                                .TotalHP = Saturate<uint8_t>(SpeciesOf(fish.kind).blood)});
    }
}

}  // namespace tidehall::practice
