/*
 * Queues changes of the sea floor and plays them out frame by frame. A request looks up its record
 * at once and then waits; when nothing moves, the update takes the front one, loads its floor
 * beside the current one and runs the slide or the push. While m_move is not None, m_newSceneBg
 * holds the incoming floor, and FinishMove ends that state by putting it in the old one's place.
 */
#include "fish/session/scene/fish_scene_control.h"

#include "engine/scene/component_type.h"
#include "fish/session/scene/fish_scene_bg.h"
#include "fish/session/scene/scene_const.h"

namespace tidehall {
namespace {

constexpr float kShaderTimeScale = 0.25f;
constexpr float kSlideWait = 1.5f;
// In widths of the screen.
constexpr float kSlidePerFrame = 0.012f;
constexpr float kPushClockPerFrame = 0.02f;
constexpr float kPushFactor = 5;
constexpr float kPushDepth = 100;

void SlideLeft(const Handle<FishSceneBg>& background, float goal) {
    if (!background) return;
    Node& node = background->GetNode();
    node.SetLocalPosition({std::max(node.LocalPosition().x - kSlidePerFrame, goal), 0, 0});
}

}  // namespace

DEFINE_COMPONENT(FishSceneControl, Component, BgParent)

void FishSceneControl::ChangeBg(int id, SceneBgType sbt) {
    if (id == 0) RemoveAll();
    if (id > 0) m_bgQueue.push_back({sbt, HorizontalSceneBgConfig::GetItemById(id)});
}

void FishSceneControl::ChangeBg(const std::string& kind, SceneBgType sbt) {
    if (!kind.empty()) m_bgQueue.push_back({sbt, HorizontalSceneBgConfig::GetItemByKind(kind)});
}

void FishSceneControl::ChangeToRandomBg(SceneBgType sbt) {
    ChangeBg(SceneConst::RangeInt(static_cast<int>(Time::Now()), 1, kBackgroundCount), sbt);
}

void FishSceneControl::OnUpdate() {
    m_shaderTime += Time::Delta();
    // During a move the incoming floor gets the time, so the water of the old one stands still.
    if (const auto& latest = m_newSceneBg ? m_newSceneBg : m_sceneBg)
        latest->SetColorTime(m_shaderTime * kShaderTimeScale);
    if (!IsMoving() && !m_bgQueue.empty()) {
        Apply(m_bgQueue.front());
        // Apply reads the entry by reference, so it may leave the queue only afterwards. It leaves
        // even if its floor could not be loaded.
        m_bgQueue.pop_front();
    }
    if (m_move == SceneBgType::PingYi) FishTideMove();
    if (m_move == SceneBgType::TunTu) SnakeKingMove();
}

void FishSceneControl::Apply(const ASceneBg& change) {
    const auto& [sbt, data] = change;
    if (data.kind.empty() || sbt == SceneBgType::None) return;
    // Asking with First for the floor that already shows keeps the copy: it gets the new settings
    // and its water starts over.
    const bool isShowing = sbt == SceneBgType::First && data.kind == m_currKind && m_sceneBg;
    const Handle<FishSceneBg> background =
        isShowing ? m_sceneBg : FishSceneBg::LoadSceneBg(*BgParent, data.kind, sbt == SceneBgType::PingYi);
    // Leaves before any field changes, so the current floor and its id stay.
    if (!background) return;

    background->LoadBgData(data);
    m_currKind = data.kind;
    m_currId = data.id;
    m_shaderTime = 0;
    if (isShowing) return;

    background->GetNode().SetSiblingIndex(0);
    m_newSceneBg = background;
    m_move = sbt;
    if (sbt == SceneBgType::First) FinishMove();
}

void FishSceneControl::RemoveAll() {
    // Turns the incoming floor into m_sceneBg, so that the unload below removes it too.
    if (IsMoving()) FinishMove();
    if (m_sceneBg) m_sceneBg->UnLoad();
    m_bgQueue.clear();
    m_currKind.clear();
    m_currId = 0;
}

void FishSceneControl::FishTideMove() {
    m_moveTime += Time::Delta();
    if (m_moveTime < kSlideWait) return;
    // From 1, steps of 0.012 reach 0 in 84 frames, the last one cut short by the goal; the next
    // frame ends the move.
    if (m_newSceneBg->GetNode().LocalPosition().x <= 0) return FinishMove();
    SlideLeft(m_sceneBg, -1);
    SlideLeft(m_newSceneBg, 0);
}

void FishSceneControl::SnakeKingMove() {
    if (!m_sceneBg || m_sceneBg->GetNode().LocalPosition().z <= -kPushDepth) return FinishMove();
    Node& old = m_sceneBg->GetNode();
    // The clock starts at 0 and gains 0.02 a frame, so the steps grow: 0, 0.002, 0.008 and so on,
    // passing -100 on the 54th frame. The scale follows the depth, 0.5 at -50.
    const float depth = old.LocalPosition().z - kPushFactor * m_moveTime * m_moveTime;
    old.SetLocalPosition({0, 0, depth});
    old.SetLocalScale({Vec2(Clamp01(1 + depth / kPushDepth)), 1});
    m_moveTime += kPushClockPerFrame;
}

void FishSceneControl::FinishMove() {
    if (m_sceneBg) m_sceneBg->UnLoad();
    m_sceneBg = std::exchange(m_newSceneBg, nullptr);
    m_move = SceneBgType::None;
    m_moveTime = 0;
}

}  // namespace tidehall
