/*
 * Carries a fish from the pools through its life and back. InitData finds the path, takes a model
 * and parks it; OnUpdate then runs the current state, and the path-following states move
 * m_progress and call ArriveAtPoint, which places and turns the model and renews the hit circles.
 * Passing the path's end or finishing the death sets m_remove, and ReleaseFish hands model and
 * object back separately. Methods such as WorldPosition and GetPos use m_model and m_path
 * unchecked, so InitData must have succeeded first.
 */
#include "fish/session/fish/fish.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "fish/session/fish/be_attacked_shine.h"
#include "fish/session/fish/fish_body.h"
#include "fish/session/fish/fish_info.h"
#include "fish/session/fish/fish_pools.h"
#include "fish/session/fish/fish_world.h"
#include "fish/session/paths/path_group.h"
#include "fish/session/scene/fish_scene_control.h"
#include "fish/session/scene/scene_const.h"
#include "fish/session/tables/const_config.h"
#include "fish/session/tables/fish_effect.h"

namespace tidehall {
namespace {

constexpr Vec3 kHiddenPoint{0, 0, -10000};
constexpr std::string_view kRestClipHead = "xiuxian_";
constexpr std::string_view kHurtClip = "Beattack";
constexpr float kClipFade = 0.2f;
constexpr Color kHitColor{1, 0.5f, 0.5f, 1};
constexpr float kHitFlashTime = 0.2f;

// The turn about z that takes +x to the unit vector, by the half-angle formulas.
Quat TurnTo(Vec2 heading) {
    // Rounding can push a unit vector's x slightly past 1, and the square roots below would then
    // get a negative number. For (0, 1) both roots are 0.707, a quarter turn; the sign of y picks
    // the direction.
    const float cosine = std::clamp(heading.x, -1.f, 1.f);
    return {std::sqrt((1 + cosine) / 2), 0, 0, std::copysign(std::sqrt((1 - cosine) / 2), heading.y)};
}

// The ids that the state machine knows its states by.
std::string_view StateId(FishState state) {
    // Indexed by the enum's value, so the order must match FishState.
    constexpr std::string_view kIds[] = {"swim", "die", "frozen", "leave", "fishTide"};
    return kIds[static_cast<size_t>(state)];
}

bool DrawsHurtAnimation() {
    constexpr float kUnset = -1, kDefaultPercent = 20;
    const float chance = ConstConfig::String2Float("FishHitPro", kUnset);
    // A configured chance is a fraction, so 0.35 counts as 35, while the fallback is already a
    // percentage.
    return (chance == kUnset ? kDefaultPercent : chance * 100) >= static_cast<float>(Random::Shared().Range(1, 101));
}

}  // namespace

Fish::Fish() {
    AddStates();
}

Fish::~Fish() = default;

std::unique_ptr<Fish> Fish::CreatFish(FishStruct data, FishWorld& world) {
    std::unique_ptr<Fish> fish = FishPools::Instance().TakeFish(data.type);
    // InitData fails only while it holds no model, so a fish dropped here leaves none behind.
    return fish->InitData(std::move(data), world) ? std::move(fish) : nullptr;
}

void Fish::ReleaseFish(std::unique_ptr<Fish> fish) {
    // The model goes back under the name in m_data, and the pool then reads the kind from there
    // too, so m_data has to outlast both calls.
    fish->OnRelease();
    fish->RenewLife();
    FishPools::Instance().GiveBack(std::move(fish));
}

void Fish::ClearPool() {
    FishPools::Instance().Clear();
}

bool Fish::InitData(FishStruct data, FishWorld& world) {
    m_world = &world;
    m_data = std::move(data);
    m_scene = SceneConst::Instance();
    m_path = PathGroup::Instance().Get(m_data.pathId);
    // Face takes the direction from one point to the next, which needs at least two.
    if (!m_path || m_path->Count() < 2) {
        Log::Warning("fish {} has no path {}", m_data.id, m_data.pathId);
        return false;
    }
    m_model = FishPools::Instance().TakeModel(m_data.modelName);
    if (!m_model) return false;

    Node& node = m_model->GetNode();
    // Kept so that OnRelease can undo the scene's scale. Otherwise it would pile up in a pooled
    // model: at a scale of 0.5, the second fish would come out at 0.25.
    m_originalScale = node.LocalScale();
    node.SetLocalScale(m_originalScale * m_scene->FishScale);
    node.SetActive(true);
    m_model->actionCall = {this, &Fish::OnAnimatorAction};
    m_model->body->Reset(m_data.id);
    m_collider.reserve(m_model->collders.size());

    m_remove = false;
    m_heading = Vec2(0);
    // The age is below zero when the server's clock runs ahead of ours.
    m_progress = m_path->ProgressAt(std::max(m_data.curframe, 0));
    Park();
    m_stateMachine.GoState(FishState::Swim);
    OnSpawned(m_data);
    return true;
}

void Fish::OnRelease() {
    if (m_model) {
        m_model->GetNode().SetLocalScale(m_originalScale);
        m_model->SetActive(false);
        // An idle model must not report clip events to a fish that no longer owns it.
        m_model->actionCall = nullptr;
        FishPools::Instance().GiveBack(m_data.modelName, std::exchange(m_model, nullptr));
    }
    m_stateMachine.ResetState();
    m_lockPlayers.clear();
    m_startedAnimations.clear();
    m_restClip.clear();
}

void Fish::OnUpdate() {
    m_stateMachine.OnUpdate();
    // Forgotten once it ends or another clip takes over, so that hits may play the hurt clip
    // again.
    if (!m_restClip.empty() && !IsPlaying(m_restClip)) m_restClip.clear();
}

FishInfo& Fish::Model() const {
    return *m_model;
}

const AFishConfig& Fish::EffectConfig() const {
    return FishEffect::Instance().GetFishStruct(Type());
}

void Fish::SetState(FishState state) {
    if (!HasState(state)) return Log::Info("StateMachine no state:{}", StateId(state));
    m_stateMachine.GoState(state);
}

Vec3 Fish::WorldPosition() const {
    return m_model->GetNode().WorldPosition();
}

Vec3 Fish::ScreenPosition() const {
    return m_scene->GameCamera->WorldToScreen(WorldPosition());
}

bool Fish::InScreen() const {
    return !m_parked && SceneConst::InScreen(WorldPosition(), *m_scene->GameCamera);
}

Vec3 Fish::GetPos(int index) const {
    if (index >= m_path->Count()) return kHiddenPoint;
    Vec3 point = m_path->GetPos(index);
    // The factor works on the raw path point, before mirroring and scaling.
    if (m_data.pathFactor) point = m_data.pathFactor->Handle(point);
    return m_world->Mirror().Point(point) * m_scene->pathScale;
}

void Fish::ArriveAtPoint() {
    if (m_progress.point >= m_path->Count()) {
        Park();
        // Landing exactly on the count only parks the fish; it ends one point later. On a path of
        // 100 points, 100 hides it and 101 finishes it, while a jump from 95 to 107 does both at
        // once.
        if (m_progress.point > m_path->Count()) OnFishOver();
        return;
    }
    if (std::exchange(m_parked, false)) m_model->body->SetVisible(true);
    const Vec3 position = GetPos(m_progress.point);
    m_model->GetNode().SetLocalPosition(position);
    Face(position);
    RefreshCollider();
}

// The camera cuts nothing off by depth, so the hidden point alone would leave the fish in the screen's corner.
void Fish::Park() {
    m_parked = true;
    m_collider.clear();
    m_model->body->SetVisible(false);
    m_model->GetNode().SetLocalPosition(kHiddenPoint);
}

void Fish::Face(Vec3 position) {
    const bool isFixed = m_path->factor.forward != Vec3(0);
    // The last point has no successor to aim at, so the fish keeps the heading it had.
    if (!isFixed && m_progress.point + 1 >= m_path->Count()) return;
    // GetPos has already mirrored its points, but a fixed direction still needs mirroring.
    const Vec2 way =
        isFixed ? m_world->Mirror().Direction(m_path->factor.forward) : GetPos(m_progress.point + 1) - position;
    const float length = glm::length(way);
    // Two equal points give no direction, and dividing by their distance would spoil the heading.
    if (length == 0) return;

    const Vec2 heading = way / length;
    // The cross product of two unit vectors is the sine of the angle between them, close to the
    // angle itself for small turns and positive to the left. On the first placing m_heading is
    // zero, and so is the turn.
    const float turn = m_heading.x * heading.y - m_heading.y * heading.x;
    Node& node = m_model->GetNode();
    // Dividing by the length gives the turn per layer unit, and the scale converts that to model
    // units: 0.1 over 0.5 at scale 0.01 is 0.002 per unit.
    m_model->body->Steer(turn / length * node.LocalScale().x);
    node.SetLocalRotation(TurnTo(heading));
    m_heading = heading;
}

void Fish::RefreshCollider() {
    m_collider.clear();
    if (m_parked) return;
    const FishInfo& model = *m_model;
    const Camera& camera = *m_scene->GameCamera;
    const Mat4& toWorld = model.GetNode().WorldMatrix();
    // The length of the z column is the node's scale, which a turn about z leaves alone. At scale
    // 0.01 and 100 pixels per unit, a radius of 40 becomes 40 pixels.
    const float pixelsPerUnit = glm::length(Vec3(toWorld[2])) * camera.PixelsPerUnit();
    for (const HitSphere& sphere : model.collders) {
        // The circles follow the bend of a turn, but not the swimming wave.
        const Vec2 centre = model.body->Bent(sphere.centre);
        const Vec3 inWorld = toWorld[3] + toWorld[0] * centre.x + toWorld[1] * centre.y;
        m_collider.push_back({camera.WorldToScreen(inWorld), sphere.radius * pixelsPerUnit});
    }
    for (const FCollider3D& circle : m_collider) m_world->AddFishShape(*this, circle);
}

void Fish::PlayPathAnimation() {
    const PathAnimation* animation = m_path->GetAnimation(m_progress.point);
    if (!animation || animation->name.empty()) return;
    // Keeps a fish that is still on the same point from restarting its clip: with a duration of 2,
    // a start at 10 blocks another until after 12.
    const bool isTooSoon =
        std::any_of(m_startedAnimations.begin(), m_startedAnimations.end(), [&](const auto& started) {
            return started.point == m_progress.point && Time::Real() <= started.at + animation->dur;
        });
    if (isTooSoon) return;
    m_startedAnimations.push_back({m_progress.point, Time::Real()});

    const std::string clip = animation->type == AAType::Fixed ? animation->name : m_model->RandomAni(animation->name);
    // The exchange stores the new rest clip and yields the old one; if they are equal, it is
    // already playing and must not start over.
    if (clip.starts_with(kRestClipHead) && std::exchange(m_restClip, clip) == clip) return;
    // A fish that has not been seen yet has no pose to fade from.
    CrossFade(clip, m_parked ? 0 : kClipFade);
}

// The server may send any kind along any path, so a model need not have the clip.
void Fish::CrossFade(std::string_view clip, float seconds) {
    Animator* animator = m_model->animator.Get();
    if (animator && animator->HasClip(clip)) animator->CrossFade(clip, seconds);
}

bool Fish::IsPlaying(std::string_view clip) const {
    const Animator* animator = m_model->animator.Get();
    return animator && animator->CurrentClip() == clip && animator->NormalizedTime() < 1;
}

void Fish::OnHit() {
    // Only the clip depends on these conditions; the flash below comes with every hit.
    if (m_restClip.empty() && State() != FishState::Die && DrawsHurtAnimation()) CrossFade(kHurtClip, kClipFade);
    BeAttackedShine* shine = m_model->GetNode().FindComponent<BeAttackedShine>();
    if (!shine) shine = &m_model->GetNode().AddComponent<BeAttackedShine>();
    shine->ResetToFadeColor(kHitColor, kHitFlashTime);
}

void Fish::OnFrozenFish(bool frozen) {
    // A dying fish must stay in its state, or its death would never finish.
    if (State() != FishState::Die) SetState(frozen ? FishState::Frozen : FishState::Swim);
}

void Fish::OnFishOver() {
    // Set before the calls below, so that whoever they reach already sees the fish as finished.
    m_remove = true;
    m_world->OnFishOver(*this);
    NotifyCannotLock();
}

void Fish::OnAnimatorAction(const std::string& key) {
    if (key == "suiping") m_world->QueueBanner("shuiping");
    if (key == "fengyin") m_world->SendSealSkill();
    if (key == "longchuchang") m_scene->SceneControl().ChangeToRandomBg(FishSceneControl::SceneBgType::First);
}

void Fish::RemoveLockPlayer(const Owner* player) {
    std::erase_if(m_lockPlayers, [&](const auto& lock) { return lock.IsOwnedBy(player); });
}

void Fish::NotifyCannotLock() {
    // The list is emptied before the first call, so a callback may add or remove locks without
    // disturbing the loop, and a second notice finds nobody left.
    for (const Callback<Fish&>& lock : std::exchange(m_lockPlayers, {})) lock(*this);
}

}  // namespace tidehall
