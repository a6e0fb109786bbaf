/*
 * Turns what happens to a fish into popups, explosions and banners. OnCreate sets up the sea
 * effects in the scene and subscribes to OnTriggerEffect; each moment is then matched to its
 * config row and goes on as a banner or through OnCatch. There the explosion is drawn whoever made
 * the catch, while shaking and vibration are kept for the own player. ShowPopup picks the popup by
 * its type: m_currUIE holds one for a chair and m_currBaoFu one for the middle of the screen, and
 * a new one closes the old.
 */
#include "fish/ui/effects/fish_game_popup_effects.h"

#include "app/boot/game_mgr.h"
#include "app/share/boss_share.h"
#include "engine/animation/tween.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates.h"
#include "fish/session/fish/fish.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/scene/scene_const.h"
#include "fish/session/tables/fish_effect.h"
#include "fish/session/views/seat_view.h"
#include "fish/session/views/world_effects.h"
#include "fish/session/world/fish_game.h"
#include "fish/ui/effects/play_effect.h"
#include "fish/ui/effects/ui_effect.h"
#include "fish/ui/effects/ui_fishdied.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/level_up/grade_up.h"

namespace tidehall {
namespace {

constexpr float kExplosionSeconds = 2;
constexpr float kSnakeKingSeconds = 7;
constexpr float kShareOfferSeconds = 5;
// Like the other popups, the offer falls to half its size in its last moments.
constexpr float kShareShrinkSeconds = 1.f / 6;
constexpr float kShareShrunkScale = 0.5f;
// How far from its cannon a seat's popup stands, in world units.
constexpr float kSeatPopupOffset = 4.5f;
// In pixels above the middle of the screen.
constexpr float kBigPopupRise = 100;

Handle<UIEffect> OpenPopup(const FishMoment& moment, const AStateConfig& config, Vec3 place, Vec3 target, bool rolls) {
    const auto popup = WindowMgr::CreateUIByPath<UIEffect>("FishKillEffect/" + config.UIEffectPath, false);
    if (popup) popup->Init(moment.score, place, target, rolls);
    return popup;
}

// An old popup closes even when the new one could not be opened, and the slot is then empty.
void Replace(Handle<UIEffect>& slot, const Handle<UIEffect>& popup) {
    if (slot) slot->Close();
    slot = popup;
}

}  // namespace

DEFINE_COMPONENT(FishGamePopupEffects, Component)

void FishGamePopupEffects::Open() {
    const Handle<Node> layer = WindowMgr::GetUIParent(UIType::WindowUI);
    if (const Handle<Node> effects = layer ? Instantiate("Games/Fish3D/CatchEffects", *layer) : nullptr) {
        // First among the layer's children, so that its windows are drawn over the effects.
        effects->SetSiblingIndex(0);
    }
}

void FishGamePopupEffects::OnCreate() {
    m_playEffect = Instantiate<PlayEffect>("Games/Fish3D/SeaEffects", *SceneConst::Instance().SceneEffect);
    WorldEffects::Instance().OnTriggerEffect.Add(this, &FishGamePopupEffects::OnTriggerEffect);
    WorldEffects::Instance().OnWorldClear.Add(this, [this] { GetNode().DestroyNow(); });
    FishGameMgr::Instance()->OnVipChange.Add(this, [] { GradeUp::Show(FishGameMgr::Instance()->UseData); });
}

void FishGamePopupEffects::OnDestroy() {
    // The sea effects hang in the scene and not below this node, so they do not go with it; the
    // scene may have taken them already.
    if (m_playEffect) m_playEffect->GetNode().DestroyNow();
}

void FishGamePopupEffects::OnTriggerEffect(const FishMoment& moment) {
    const AStateConfig* config = moment.fish.EffectConfig().Find(moment.state);
    if (!config) return;
    if (moment.state == EffectState::BeHit || moment.state == EffectState::Die) {
        OnCatch(moment, *config);
    } else if (moment.state == EffectState::Coming && !config->ScreenPath.empty() &&
               !moment.world.IsFishTideSpecial()) {
        WorldEffects::Instance().OnBanner(config->ScreenPath);
    }
}

void FishGamePopupEffects::OnCatch(const FishMoment& moment, const AStateConfig& config) {
    // Null when nobody sits there: the popup falls away, but the explosion below is still drawn.
    const FishPlayer* player = FishGameMgr::Instance()->GetPlayerByChairId(moment.chairId);
    if (player && !config.UIEffectPath.empty()) ShowPopup(moment, config, *player);

    const std::string explosion = FishEffect::Instance().GetEffectMusic(config.BaoDian).EffectPath;
    if (!explosion.empty()) m_playEffect->CreateEffect(moment.fish.WorldPosition(), explosion, kExplosionSeconds);

    if (!player || !player->IsSelf()) return;
    if (config.ZhenPing) m_playEffect->Shake();
    if (config.ShouJi && GameMgr::Instance().ZhenDong) Screen::Instance().Vibrate();
}

void FishGamePopupEffects::ShowPopup(const FishMoment& moment, const AStateConfig& config, const FishPlayer& player) {
    const Handle<SeatView> gun = player.Gun();
    if (!gun) return;
    const Vec3 seat = gun->GunPos(kSeatPopupOffset);
    switch (config.UIEffect) {
        // Only the height is multiplied: a seat at y -5 gets a target at -20, and one at 5 gets
        // 20, so each moves toward its own edge as long as y counts from the middle.
        case UIEffectType::LunPan:
            // It leaves over the seat's own edge of the screen.
            Replace(m_currUIE.at(moment.chairId), OpenPopup(moment, config, seat, seat * Vec3(1, 4, 1), true));
            break;
        case UIEffectType::BaoFu:
            if (player.IsSelf()) {
                const Screen& screen = Screen::Instance();
                const Vec2 middle(screen.Width() / 2, screen.Height() / 2);
                // Serves as both place and target, so the popup has nowhere to travel.
                const Vec3 place = WindowMgr::UICamera()->ScreenToWorld({middle + Vec2(0, kBigPopupRise), 0});
                Replace(m_currBaoFu, OpenPopup(moment, config, place, place, true));
            }
            break;
        case UIEffectType::FenXiang:
            if (player.IsSelf()) OfferShare(moment, config);
            break;
        // Not kept in a slot, so it closes no earlier popup and several can stand at once.
        case UIEffectType::TeShu: OpenPopup(moment, config, seat, Vec3(0), false); break;
        case UIEffectType::None:
        case UIEffectType::CaiShen: break;
    }
}

void FishGamePopupEffects::OfferShare(const FishMoment& moment, const AStateConfig& config) {
    if (moment.fish.Type() == FishType::SHEWANG) {
        // A score of 6000 with an ExtraMul of 3 is passed on as 2000 and 3; the lower bound of 1
        // keeps the divisor from being 0.
        const int mul = std::max(moment.ExtraMul, 1);
        return UIFishdied::Show(moment.score / mul, mul, kSnakeKingSeconds);
    }
    const auto badge = WindowMgr::CreateUIByName<UIshareQiE>(config.UIEffectPath);
    if (!badge) return;
    badge->Init({moment.fish.Type(), moment.score, moment.fish.Lv()});
    // Starts at about 4.83 s and lasts a sixth of a second, so it ends as the badge closes at 5 s.
    Tween::Scale(badge, kShareShrunkScale, kShareShrinkSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(kShareOfferSeconds - kShareShrinkSeconds);
    Delay(kShareOfferSeconds, {badge.Get(), &UIBase::Close});
}

}  // namespace tidehall
