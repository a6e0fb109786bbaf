// The world of one stay in a fish room: fish, bullets, nets and tides, advanced in fixed steps of real time.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/callback.h"
#include "fish/session/fish/fish_world.h"
#include "fish/session/tides/fish_tide.h"
#include "fish/session/world/bullet.h"
#include "fish/session/world/fish_net.h"
#include "fish/session/world/screen_region.h"
#include "fish/session/world/world_host.h"

namespace tidehall {

struct CMD_Fish;

class FishGame final : public Owner, public FishWorld {
public:
    using FishList = std::vector<Fish*>;
    using Selector = std::function<bool(const Fish&)>;

    static constexpr int kBulletsPerFrame = 10;
    static constexpr int kFishPerFrame = 2;

    // `lv` is the room level. Without a host the world runs offline.
    explicit FishGame(int lv, WorldHost* host = nullptr);
    ~FishGame();

    int Lv() const { return m_lv; }
    WorldHost& Host() const { return m_host; }

    // --- Life

    // Once a frame: effects, tides, what is queued, and then every step that is due.
    void OnUpdate();
    // One fixed step: fish, bullets, nets, and the hits between them.
    void Step();
    // Empties the world and keeps its pools.
    void ResetData();
    // Empties the pools too, and takes the sea floor away unless told to keep it.
    void Clear(bool keepBackground = false);

    // --- Spawning

    // A bullet with the id 0 is a new own shot, and gets the next id. Returns the id.
    int AddBullet(BulletStruct bullet);
    void SyncBulletId(uint32_t id) { m_curBulletId = id; }

    void AddFish(FishStruct fish) override;
    // A fish that has swum for `time` seconds. Unless `defPath`, a kind with paths of its own takes one of those.
    void AddFish(int fishId, FishType type, int pathId, int lv, float time, bool defPath);
    void AddSnakeFish(int fishId, FishType type, int pathId, int lv, float time, int hp, int totalHp);
    void AddFish(const CMD_Fish& fish);
    void AddFishTide(std::unique_ptr<FishTide> tide) { m_tides.push_back(std::move(tide)); }

    // Sends every fish that takes hits to its death or adrift, and drops whatever was still to come.
    enum class Exit { Die, Tide };
    void DriveOutFish(Exit exit);

    // --- Queries. The lists hold only fish that take hits, the oldest first, and are good until the next step.

    // `onlyAlive` leaves out a fish that no longer takes hits.
    Fish* GetFish(int id, bool onlyAlive) const;
    // The first fish that overlaps the circle.
    Fish* GetFishAt(Vec3 screenPoint, float radius) const;
    FishList GetFishInScreen(const Selector& accepts = {}) const;
    FishList GetFishInScreen(FishType type) const;
    FishList GetFishInScreen(Vec3 screenPoint, float radius, const Selector& accepts = {}) const;
    // The highest multiple; of equals, the oldest.
    Fish* GetMaxFishInScreen() const;
    Fish* GetMaxFish() const;
    void ExecuteFunForFish(const std::function<void(Fish&)>& action) const;

    bool IsFishTideSpecial() const;
    bool IsSheKing() const { return Has(FishType::SHEWANG); }
    bool IsGoldLong() const { return Has(FishType::JINLONG); }

    // Dying fish and spent bullets count until the next step takes them out.
    size_t FishCount() const { return m_fishs.size(); }
    std::span<const Bullet> Bullets() const { return m_bullets; }
    std::span<const FishNet> Nets() const { return m_nets; }

    CallbackList<Fish&> OnFishPathOver;

    // --- For fish and tides

    SeatMirror Mirror() const override { return m_host.Mirror(); }
    void AddFishShape(Fish& fish, const FCollider3D& circle) override;
    void OnFishOver(Fish& fish) override;
    void QueueBanner(const std::string& name) override;
    void SendSealSkill() override { m_host.SendSealSkill(); }
    Handle<ProgressBar> TakeBloodBar(const std::string& hudKey, Node& hangingPoint) override;
    void ReleaseBloodBar(const std::string& hudKey, Handle<ProgressBar> bar) override;
    void OnSnakeAppeared() override;

private:
    bool Has(FishType type) const;
    Fish* Largest(bool onScreenOnly) const;

    void RunDueSteps();
    void DrawColliders() const;
    void UpdateTides();
    void CreateQueuedBullets();
    void CreateQueuedFish();
    void StepFish();
    void StepBullets(const ScreenProjection& view);
    void StepNets(const ScreenProjection& view);
    void OnHitFish(Bullet& bullet);
    void OnHitFish(const FishNet& net, std::span<const int> fishIds);

    WorldHost m_emptyRoom;
    WorldHost& m_host;
    int m_lv;

    std::deque<FishStruct> m_readFishs;
    std::deque<BulletStruct> m_readBullets;
    std::vector<std::unique_ptr<FishTide>> m_tides;
    std::vector<std::unique_ptr<Fish>> m_fishs;
    std::unordered_map<int, Fish*> m_fishById;
    std::vector<Bullet> m_bullets;
    std::vector<FishNet> m_nets;
    ModelPool m_models;
    ScreenRegion m_grid;

    uint32_t m_curBulletId = 0;
    double m_unspentTime = 0;
    std::optional<double> m_lastFrameAt;
};

}  // namespace tidehall
