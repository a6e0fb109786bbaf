// A fish room with that many fish on screen, and four seats in rapid fire with 40 bullets in flight each.
//   WorldStep/500 should take at most 0.5 ms and at most 6 times WorldStep/100, with no `allocs` in a quiet step.
//   RoomFrame/500 should take at most 2.5 ms, with at most 60 `draws`.
//   BusyRoom is the practice room as it is played, with robots and their catches. Run alone, `peak MB` should be under
//   150.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>

#include "allocation_counter.h"
#include "base/random.h"
#include "entering.h"
#include "fish/session/fish/fish.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/scene/scene_const.h"
#include "fish/session/world/fish_game.h"
#include "practice/fish/fish_rooms.h"

namespace tidehall {
namespace {

constexpr int kBulletsPerSeat = 40;
constexpr double kShotGap = 0.04;
// Slow enough for a bullet to be on its way for about 40 shots.
constexpr float kBulletSpeed = 5.5f;
constexpr int kCommonPaths = 28;
constexpr int kSmallKinds = 14;
constexpr double kWarmUp = 12;
constexpr int kQuietPhaseSteps = 200;
// About five minutes of play.
constexpr int kBusyFrames = 24'000;

// Keeps a world filled. Bullets are locked on, since free ones would not get far among so many fish.
class Crowd {
public:
    Crowd(FishGame& world, int64_t fish) : m_world(world), m_fish(static_cast<size_t>(fish)) {
        SceneConst::Instance().BulletSpeed = kBulletSpeed;
    }

    void Refill() {
        for (size_t n = m_world.FishCount(), made = 0; n < m_fish && made < FishGame::kFishPerFrame; ++n, ++made) {
            const auto kind = FishType(m_random.Range(0, kSmallKinds));
            m_world.AddFish(++m_lastId, kind, m_random.Range(0, kCommonPaths), 1, m_random.Range(2.f, 4.f), true);
        }
        if (Time::Now() < m_nextVolley) return;
        m_nextVolley = std::max(m_nextVolley, Time::Now() - kShotGap) + kShotGap;
        const FishGame::FishList targets = m_world.GetFishInScreen();
        for (int chair = 0; chair < GAME_PLAYER && !targets.empty(); ++chair) Fire(chair, *m_random.Pick(targets));
    }

private:
    void Fire(int chair, const Fish& target) {
        const auto isOfChair = [chair](const Bullet& bullet) { return bullet.Data().chairId == chair; };
        if (std::ranges::count_if(m_world.Bullets(), isOfChair) >= kBulletsPerSeat) return;
        const Vec2 seat = (Vec2(0.5f) - Vec2(0.3f, 0.42f) * Vec2(SceneConst::GetGunParentScale(chair)));
        m_world.AddBullet({.chairId = chair,
                           .gunId = chair,
                           .lockFish = target.ID(),
                           .origin_pos = {seat * Screen::Instance().Size(), 0},
                           .origin_dir = {0, 1, 0}});
    }

    FishGame& m_world;
    size_t m_fish;
    Random m_random;
    int m_lastId = 0;
    double m_nextVolley = 0;
};

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReportCrowd(benchmark::State& state, const FishGame& world) {
    state.counters["fish"] = static_cast<double>(world.FishCount());
    state.counters["bullets"] = static_cast<double>(world.Bullets().size());
}

// The world alone, at one step a frame.
void WorldStep(benchmark::State& state) {
    Harness harness;
    harness.options.bare = true;
    harness.Start();
    Time::SetTargetFrameRate(static_cast<int>(std::lround(1 / kStepSeconds)));
    FishGame world(1);
    Crowd crowd(world, state.range(0));
    const auto step = [&] {
        harness.Step();
        crowd.Refill();
        return SecondsOf([&] { world.OnUpdate(); });
    };
    while (Time::Now() < kWarmUp) step();
    for (auto _ : state) state.SetIterationTime(step());
    ReportCrowd(state, world);

    // Nothing more spawns. A step is quiet when no bullet hits and no net opens in it.
    int64_t allocations = 0, quietSteps = 0;
    const auto hasHit = [&] { return std::ranges::any_of(world.Bullets(), &Bullet::Remove); };
    for (int i = 0; i < kQuietPhaseSteps; ++i) {
        harness.Step();
        const bool netsOpen = hasHit();
        const AllocationCounter counter;
        world.OnUpdate();
        if (netsOpen || hasHit()) continue;
        allocations += counter.Count();
        ++quietSteps;
    }
    if (quietSteps == 0) state.SkipWithError("no step was quiet");
    state.counters["allocs"] = static_cast<double>(allocations);
    world.Clear();
}
BENCHMARK(WorldStep)->Arg(100)->Arg(500)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

// A whole frame of the client in a practice room: updates, the HUD and the draw list.
void RoomFrame(benchmark::State& state) {
    Harness harness;
    harness.Server().Get<practice::FishRooms>().isCalm = true;
    EnterRoom(harness);

    FishGame& world = *FishGameMgr::Instance()->CurGame();
    Crowd crowd(world, state.range(0));
    size_t draws = 0;
    const auto frame = [&] {
        crowd.Refill();
        return SecondsOf([&] {
            harness.Step();
            draws = std::max<size_t>(draws, harness.DrawCalls());
        });
    };
    for (const double end = Time::Now() + kWarmUp; Time::Now() < end;) frame();
    draws = 0;
    for (auto _ : state) state.SetIterationTime(frame());
    ReportCrowd(state, world);
    state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(RoomFrame)->Arg(100)->Arg(500)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BusyRoom(benchmark::State& state) {
    Harness harness;
    EnterRoom(harness);
    int draws = 0;
    for (auto _ : state) {
        harness.Step();
        draws = std::max(draws, harness.DrawCalls());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["draws"] = draws;
    state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BusyRoom)->Iterations(kBusyFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidehall
