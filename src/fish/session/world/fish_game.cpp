/*
 * Runs the fish world as queues, live objects and a collision grid. New fish and bullets wait in
 * queues, OnUpdate turns a few of them into live objects each frame, and Step then moves
 * everything in fixed slices of time. A step hands the circles of bullets and nets to the grid,
 * has it judge them, and reads the hits back as indices into the vectors. A bullet that hits
 * leaves a net, whose circles enter the grid one step later and whose catch is reported to the
 * host. Fish, bullets and nets are only marked as finished, and leave at the start of their part
 * of the next step.
 */
#include "fish/session/world/fish_game.h"

#include <algorithm>

#include "base/checked.h"
#include "engine/platform/screen.h"
#include "fish/session/fish/fish.h"
#include "fish/session/players/fish_player.h"
#include "fish/session/scene/fish_scene_control.h"
#include "fish/session/scene/scene_const.h"
#include "fish/session/tables/gun_config.h"
#include "fish/session/views/fish_hud.h"
#include "fish/session/views/world_effects.h"
#include "fish/session/world/screen_projection.h"
#include "framework/audio/audio_mgr.h"
#include "net/protocol/records/fish_scene.h"

namespace tidehall {
namespace {

// Frame times that should add up to a step exactly can fall short by a rounding error.
constexpr double kRounding = 1e-6;

// Takes out the finished items, keeping the order of the others.
template <class Item, class Release>
void DropFinished(std::vector<Item>& items, Release release) {
    // The predicate runs once per item, so a model is handed back once, and while the item still
    // holds it.
    std::erase_if(items, [&](const Item& item) {
        if (item.Remove()) release(item);
        return item.Remove();
    });
}

}  // namespace

// Without a host, m_host refers to the world's own m_emptyRoom, which is declared before it and so
// already exists. A host that is passed in must outlive the world, which keeps only a reference.
FishGame::FishGame(int lv, WorldHost* host)
    : m_host(host ? *host : m_emptyRoom), m_lv(lv), m_grid(Screen::Instance().Width(), Screen::Instance().Height()) {
    SceneConst::Instance().SceneControl().ChangeToRandomBg(FishSceneControl::SceneBgType::First);
    WorldEffects::Instance().OnWorldOpen(*this);
}

// Defined here, where Fish is a complete type, as deleting through its unique_ptr needs.
FishGame::~FishGame() = default;

// --- A frame

void FishGame::OnUpdate() {
    WorldEffects::Instance().OnWorldUpdate();
    m_grid.Resize(Screen::Instance().Width(), Screen::Instance().Height());
    // Tides go before the queues, so that a fish they add can be created in the same frame. The
    // steps go last, so that whatever was created takes part in them at once.
    UpdateTides();
    CreateQueuedBullets();
    CreateQueuedFish();
    RunDueSteps();
    if (SceneConst::Instance().ShowCollider) DrawColliders();
}

void FishGame::DrawColliders() const {
    ExecuteFunForFish([](const Fish& fish) { std::ranges::for_each(fish.GetCollider(), DrawCircle); });
    // Collider only reads a bullet's place, so drawing moves nothing.
    const ScreenProjection view;
    for (const Bullet& bullet : m_bullets) DrawCircle(bullet.Collider(view));
}

void FishGame::UpdateTides() {
    // A tide that finishes in its own update stays in the list until the next frame. It must not
    // add another tide from there, as a growing vector would break the loop below.
    std::erase_if(m_tides, [](const auto& tide) { return tide->Remove(); });
    for (const auto& tide : m_tides) tide->OnUpdate();
}

void FishGame::CreateQueuedBullets() {
    // With 25 bullets waiting, three frames create 10, 10 and 5. A bullet without a model is
    // dropped, yet counts as one of the ten.
    for (int made = 0; made < kBulletsPerFrame && !m_readBullets.empty(); ++made) {
        // This refers into the queue, so the pop has to come after the last use.
        const BulletStruct& data = m_readBullets.front();
        if (const Handle<Node> model = m_models.Take(GunConfig::GetBullet(data.gunId)))
            m_bullets.emplace_back(data, model);
        m_readBullets.pop_front();
    }
}

void FishGame::CreateQueuedFish() {
    for (int made = 0; made < kFishPerFrame && !m_readFishs.empty(); ++made) {
        FishStruct data = std::move(m_readFishs.front());
        m_readFishs.pop_front();
        std::unique_ptr<Fish> created = Fish::CreatFish(std::move(data), *this);
        // A fish that could not be made is gone from the queue and has used up one of the frame's
        // tries.
        if (!created) continue;
        Fish& fish = *m_fishs.emplace_back(std::move(created));
        // A second fish with the same id takes over the entry. The older one swims on in m_fishs,
        // but can no longer be found by id.
        m_fishById[fish.ID()] = &fish;
        WorldEffects::Instance().OnTriggerEffect({*this, fish, EffectState::Coming});
    }
}

// After a stall the world catches up at once, so that its fish stay where the other seats see them.
void FishGame::RunDueSteps() {
    // The first frame has no earlier time to measure from and takes the engine's frame time
    // instead.
    m_unspentTime += m_lastFrameAt ? Time::Real() - *m_lastFrameAt : Time::Delta();
    m_lastFrameAt = Time::Real();
    // When 2.5 steps of time have gathered, two steps run and half a step is carried over. The
    // tolerance can leave the rest just below zero, which the next frame makes up for.
    for (; m_unspentTime >= kStepSeconds - kRounding; m_unspentTime -= kStepSeconds) Step();
}

// --- A step

void FishGame::Step() {
    const ScreenProjection view;
    // Fish update before bullets, because a homing bullet steers by its target's current screen
    // position.
    StepFish();
    StepBullets(view);
    StepNets(view);
    m_grid.JudgeCollide();
    // The indices hold because nothing is erased between filling the grid and this point. The
    // handler marks bullets and appends nets, and a net appended here waits for the next step to
    // open.
    for (const ScreenRegion::BulletHit& hit : m_grid.BulletHits()) OnHitFish(m_bullets[hit.bullet]);
    for (const ScreenRegion::NetCover& cover : m_grid.NetCovers()) OnHitFish(m_nets[cover.net], cover.fishIds);
}

void FishGame::StepFish() {
    for (std::unique_ptr<Fish>& fish : m_fishs) {
        if (!fish->Remove()) continue;
        // A later fish may have taken the id.
        if (GetFish(fish->ID(), false) == fish.get()) m_fishById.erase(fish->ID());
        Fish::ReleaseFish(std::move(fish));
    }
    // The loop above leaves null pointers behind instead of erasing as it goes. They must be gone
    // before the updates below, and the others stay in order, oldest first.
    std::erase(m_fishs, nullptr);
    for (const std::unique_ptr<Fish>& fish : m_fishs) fish->OnUpdate();
}

void FishGame::StepBullets(const ScreenProjection& view) {
    // Spent bullets go before the numbering starts, so that each index equals the bullet's place
    // in m_bullets.
    DropFinished(m_bullets, [this](const Bullet& bullet) { m_models.Release(bullet.Model()); });
    for (int index = 0; Bullet & bullet : m_bullets) {
        // Kept as a statement of its own, because Fly may clear the lock that the next line reads,
        // and the order in which arguments are evaluated is not fixed.
        const FCollider3D circle = bullet.Fly(*this, view);
        m_grid.AddBullet(index++, circle, bullet.Data().lockFish);
    }
}

void FishGame::StepNets(const ScreenProjection& view) {
    DropFinished(m_nets, [this](const FishNet& net) { m_models.Release(net.Model()); });
    for (int index = 0; FishNet & net : m_nets) {
        net.OnUpdate(view, [&](const FCollider3D& circle) { m_grid.AddNet(index, circle); });
        // Counted here and not inside the callback, since one net may hand in several circles
        // under the same index.
        ++index;
    }
}

void FishGame::OnHitFish(Bullet& bullet) {
    // This only marks the bullet, so its data and position are still there for the net.
    bullet.OnDie();
    if (const Handle<Node> model = m_models.Take(GunConfig::GetNet(bullet.Data().gunId)))
        m_nets.emplace_back(bullet, model);

    // Every shot may leave a net, but the sound and OnBulletHit are for the player's own seat.
    FishPlayer* shooter = m_host.GetPlayerByChairId(bullet.Data().chairId);
    if (!shooter || !shooter->IsSelf()) return;
    shooter->OnBulletHit();
    AudioMgr::PlayOverlapping(GunConfig::Get(shooter->GunId()).baozha);
}

void FishGame::OnHitFish(const FishNet& net, std::span<const int> fishIds) {
    // The report refers to the net's shot and to the ids without owning them. It holds all the
    // ids, even of a fish that the loop below passes over because it no longer takes hits.
    m_host.SendHitFish({net.Shot(), fishIds});
    for (const int id : fishIds) {
        if (Fish* fish = GetFish(id, true)) fish->OnHit();
    }
}

// --- Emptying

void FishGame::ResetData() {
    m_readFishs.clear();
    m_readBullets.clear();
    m_tides.clear();
    // The index is emptied before any fish is released, so no lookup can return a fish that is
    // already gone. The bullet counter and the step clock are left as they are.
    m_fishById.clear();
    WorldEffects::Instance().OnWorldReset();
    for (std::unique_ptr<Fish>& fish : std::exchange(m_fishs, {})) Fish::ReleaseFish(std::move(fish));
    for (const Bullet& bullet : std::exchange(m_bullets, {})) m_models.Release(bullet.Model());
    for (const FishNet& net : std::exchange(m_nets, {})) m_models.Release(net.Model());
}

void FishGame::Clear(bool keepBackground) {
    if (!keepBackground) SceneConst::Instance().SceneControl().ChangeBg(0, FishSceneControl::SceneBgType::First);
    // Has to come before the pools are cleared, as it puts the models of live bullets and nets
    // back into them.
    ResetData();
    Fish::ClearPool();
    m_models.Clear();
    WorldEffects::Instance().OnWorldClear();
}

void FishGame::DriveOutFish(Exit exit) {
    ExecuteFunForFish([exit](Fish& fish) { fish.SetState(exit == Exit::Die ? FishState::Die : FishState::FishTide); });
    // Cleared after the state changes, so that fish queued by those changes are dropped too.
    // Bullets and nets stay.
    m_readFishs.clear();
    for (const auto& tide : m_tides) tide->SetRemove();
}

// --- Spawning

int FishGame::AddBullet(BulletStruct bullet) {
    // After SyncBulletId(41) the next own shot gets 42. A bullet that brings its own id leaves the
    // counter alone.
    if (bullet.id == 0) bullet.id = static_cast<int>(++m_curBulletId);
    return m_readBullets.emplace_back(bullet).id;
}

void FishGame::AddFish(FishStruct fish) {
    if (fish.CanSpawn()) m_readFishs.push_back(std::move(fish));
}

void FishGame::AddFish(int fishId, FishType type, int pathId, int lv, float time, bool defPath) {
    AddFish(Data2FishStruct(fishId, type, pathId, lv, SecondsToSteps(time), defPath));
}

void FishGame::AddSnakeFish(int fishId, FishType type, int pathId, int lv, float time, int hp, int totalHp) {
    FishStruct snake = Data2FishStruct(fishId, type, pathId, lv, SecondsToSteps(time), false);
    snake.hp = hp;
    snake.totalHp = totalHp;
    AddFish(std::move(snake));
}

void FishGame::AddFish(const CMD_Fish& fish) {
    // Despite its name this is the fish's age, in milliseconds. Only the whole seconds count.
    const auto age = static_cast<float>(fish.LeftTime / 1000);
    const int lv = Saturate<int>(fish.FishMul);
    if (IsSnake(fish.FishKind)) {
        AddSnakeFish(fish.FishID, fish.FishKind, fish.PathID, lv, age, fish.CurHP, fish.TotalHP);
    } else {
        AddFish(fish.FishID, fish.FishKind, fish.PathID, lv, age, false);
    }
}

// --- Queries

Fish* FishGame::GetFish(int id, bool onlyAlive) const {
    // Negative ids, such as the -1 of a bullet without a lock, match nothing.
    if (id < 0) return nullptr;
    const auto found = m_fishById.find(id);
    return found == m_fishById.end() || (onlyAlive && found->second->IgnoreCollide()) ? nullptr : found->second;
}

Fish* FishGame::GetFishAt(Vec3 screenPoint, float radius) const {
    const auto overlaps = [&](const FCollider3D& circle) { return Intersect(circle, {screenPoint, radius}); };
    for (const auto& fish : m_fishs) {
        if (!fish->IgnoreCollide() && std::ranges::any_of(fish->GetCollider(), overlaps)) return fish.get();
    }
    return nullptr;
}

FishGame::FishList FishGame::GetFishInScreen(const Selector& accepts) const {
    FishList found;
    ExecuteFunForFish([&](Fish& fish) {
        // An empty selector accepts every fish. It has to be tested first, because calling an
        // empty std::function throws.
        if (fish.InScreen() && (!accepts || accepts(fish))) found.push_back(&fish);
    });
    return found;
}

FishGame::FishList FishGame::GetFishInScreen(FishType type) const {
    return GetFishInScreen([type](const Fish& fish) { return fish.Type() == type; });
}

FishGame::FishList FishGame::GetFishInScreen(Vec3 screenPoint, float radius, const Selector& accepts) const {
    return GetFishInScreen([&](const Fish& fish) {
        // Measures to the fish's single screen point and not to its circles as GetFishAt does, so
        // a big fish that merely reaches into the radius is left out.
        return glm::distance(Vec2(fish.ScreenPosition()), Vec2(screenPoint)) <= radius && (!accepts || accepts(fish));
    });
}

Fish* FishGame::GetMaxFishInScreen() const {
    return Largest(true);
}

Fish* FishGame::GetMaxFish() const {
    return Largest(false);
}

Fish* FishGame::Largest(bool onScreenOnly) const {
    Fish* largest = nullptr;
    for (const auto& fish : m_fishs) {
        // With multiples of 20, 50 and 50, the first 50 wins, because an equal one does not
        // replace it.
        if (fish->IgnoreCollide() || (largest && fish->Lv() <= largest->Lv())) continue;
        if (!onScreenOnly || fish->InScreen()) largest = fish.get();
    }
    return largest;
}

void FishGame::ExecuteFunForFish(const std::function<void(Fish&)>& action) const {
    // The action must not change m_fishs. Calling AddFish is fine, since that only queues.
    for (const auto& fish : m_fishs) {
        if (!fish->IgnoreCollide()) action(*fish);
    }
}

bool FishGame::IsFishTideSpecial() const {
    return !m_tides.empty() && m_tides.front()->TType() == FishTide::TideType::Special;
}

bool FishGame::Has(FishType type) const {
    // Unlike the fish lists, this also counts fish that no longer take hits.
    return std::ranges::any_of(m_fishs, [type](const auto& fish) { return fish->Type() == type; });
}

// --- For fish and tides

void FishGame::AddFishShape(Fish& fish, const FCollider3D& circle) {
    m_grid.AddFish(fish.ID(), circle);
}

void FishGame::OnFishOver(Fish& fish) {
    OnFishPathOver(fish);
    WorldEffects::Instance().OnTriggerEffect({*this, fish, EffectState::Leave});
}

void FishGame::QueueBanner(const std::string& name) {
    WorldEffects::Instance().OnBanner(name);
}

Handle<ProgressBar> FishGame::TakeBloodBar(const std::string& hudKey, Node& hangingPoint) {
    // Without a HUD there is no bar, and the caller gets null.
    return m_host.Hud() ? m_host.Hud()->TakeBloodBar(hudKey, hangingPoint) : nullptr;
}

void FishGame::ReleaseBloodBar(const std::string& hudKey, Handle<ProgressBar> bar) {
    if (m_host.Hud()) m_host.Hud()->ReleaseBloodBar(hudKey, std::move(bar));
}

void FishGame::OnSnakeAppeared() {
    if (m_host.Hud()) m_host.Hud()->SnakeKing();
}

}  // namespace tidehall
