/*
 * Ties one seat to a player: SetPlayer shows the current values, then subscribes to the player's
 * changes through m_binding, and OnPlayerLeave renews that binding to let them go. The cannon is a
 * template of its own, m_gunSet, that ChangeGun swaps when the skin changes. It can be absent, so
 * the methods that touch it test it first. Aiming and firing only turn and animate it; the caller
 * takes the aim and the muzzle's screen point from here.
 */
#include "fish/ui/cannons/ui_gun.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/scene/scene_const.h"
#include "fish/session/tables/gun_config.h"
#include "fish/ui/cannons/ui_emplacement_small.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

Vec3 OnScreen(const Node& node) {
    return WindowMgr::UICamera()->WorldToScreen(node.WorldPosition());
}

}  // namespace

int SteppedGunLevel(int level, int step, int bottom, int top) {
    const int next = level + step;
    // In a range of 3 to 10, a step up from 10 gives 3 and a step down from 3 gives 10.
    if (step > 0) return next > top ? bottom : next;
    return next < bottom ? top : next;
}

DEFINE_COMPONENT(TurretPrefabSet, Component, AngerCircle, PaoKou, effect_quick, animator)

DEFINE_COMPONENT(UIGun, Component, m_corner, m_mul, m_jin, m_zuan, m_gunParent, m_goldPos, m_fengYin, m_ownControls,
                 OnStepLevel, OnGunParentBtnClick)

void UIGun::OnCreate() {
    m_gunParent->SetLocalScale(SceneConst::GetGunParentScale(m_corner));
}

void UIGun::SetPlayer(FishPlayer& player) {
    // The same player again changes nothing, which keeps the handlers from being added twice.
    if (m_curP && m_curP->Id() == player.Id()) return;
    OnPlayerLeave();
    SetActive(true);
    m_curP = player;
    ChangeGun(player.GunId());
    m_jin->SetNumber(player.Score());
    m_zuan->SetNumber(std::max<int64_t>(player.Diamond(), 0));
    m_mul->SetNumber(player.CurMulriple());
    m_ownControls->SetActive(player.IsSelf());
    m_fengYin->SetActive(player.SealState());

    player.OnScoreChange.Add(&m_binding, [this](int64_t gold) { m_jin->SetNumber(gold); });
    player.OnDiamondChange.Add(&m_binding, [this](int64_t diamonds) { m_zuan->SetNumber(diamonds); });
    player.OnGunChange.Add(&m_binding, [this](int skin) { ChangeGun(skin); });
    player.OnGunLvChange.Add(&m_binding, [this] { m_mul->SetNumber(m_curP->CurMulriple()); });
    player.OnMaxGunLvChange.Add(&m_binding, [this](int level) {
        // A newly reached level is taken at once, up to the room's limit: 12 becomes 10 where the
        // room ends at 10.
        m_curP->SetCurGunLv(std::min(level, FishGameMgr::Instance()->Config().RoomMaxLv()));
    });
    player.OnPlayEffect_Quick.Add(&m_binding, [this](bool on) { OnQuick_Play(on); });
    player.OnSealStateChange.Add(&m_binding, [this](bool sealed) { OnSealStateChange(sealed); });
}

void UIGun::OnPlayerLeave() {
    m_binding.RenewLife();
    m_curP = nullptr;
    // The cannon stays for the next player, and ChangeGun does not rebuild it for the same skin,
    // so its effects are put out here.
    OnQuick_Play(false);
    OnGunCrazy(false);
    SetActive(false);
}

void UIGun::ChangeGun(int id) {
    // A negative id returns before the exchange and leaves m_curGun as it was.
    if (id < 0 || std::exchange(m_curGun, id) == id) return;
    if (m_gunSet) m_gunSet->GetNode().DestroyNow();
    const GunCFG& skin = GunConfig::Get(id);
    m_gunSet = Instantiate<TurretPrefabSet>(GunCFG::kGunFolder + skin.gun, *m_gunParent);
    if (m_gunSet) Instantiate(GunCFG::kBulletFolder + skin.kou, *m_gunSet->PaoKou);
}

void UIGun::OnGunCrazy(bool crazy) {
    if (m_gunSet) m_gunSet->AngerCircle->SetActive(crazy);
}

void UIGun::OnQuick_Play(bool on) {
    if (m_gunSet) m_gunSet->effect_quick->SetActive(on);
}

void UIGun::OnSealStateChange(bool sealed) {
    m_fengYin->SetActive(sealed);
    if (sealed) OnQuick_Play(false);
}

Aim UIGun::AimDir(float angle) {
    return Turn(AimAtAngle(m_corner, angle));
}

Aim UIGun::AimDir(Vec3 screenPoint) {
    return Turn(AimAlong(m_corner, screenPoint - OnScreen(*m_gunParent)));
}

Aim UIGun::Turn(const Aim& aim) {
    if (!m_gunSet) return {};
    // An angle that is not finite would spoil the node's rotation, so the cannon keeps its last
    // one; the aim is returned unchanged.
    if (std::isfinite(aim.angle)) m_gunSet->GetNode().SetAngle(aim.angle);
    return aim;
}

void UIGun::OnFire() {
    if (!m_gunSet) return;
    m_gunSet->animator->Play("Attack", 0);
    // Off and on again, so that what hangs at the muzzle starts over with each shot.
    m_gunSet->PaoKou->SetActive(false);
    m_gunSet->PaoKou->SetActive(true);
    if (m_curP && m_curP->IsSelf()) AudioMgr::PlayOverlapping(GunConfig::Get(m_curGun).gunAudio);
}

Vec3 UIGun::ScreenBulletPos() const {
    return OnScreen(m_gunSet ? *m_gunSet->PaoKou : *m_gunParent);
}

Vec3 UIGun::GoldScreenPos() const {
    return OnScreen(*m_goldPos);
}

Vec3 UIGun::GunPos(Vec3 offset) const {
    return m_gunParent->WorldPosition() + offset * SceneConst::GetGunParentScale(m_corner);
}

void UIGun::OnStepLevel(int step) {
    if (!m_curP) return;
    const RoomConfig& room = FishGameMgr::Instance()->Config();
    // A player who has reached 15 still turns back at 10 in a room that ends there.
    const int top = std::min(m_curP->MaxGunLv(), room.RoomMaxLv());
    m_curP->SetCurGunLv(SteppedGunLevel(m_curP->CurGunLv(), step, room.RoomMinLv(), top));
}

void UIGun::OnGunParentBtnClick() {
    constexpr Vec3 kAboveCannon{13, 155, 0};
    const auto strip = WindowMgr::CreateUIByName<UIEmplacementSmall>("PaoTai/UIEmplacementSmall");
    if (strip) strip->MoveTo(m_gunParent->LocalToWorld(kAboveCannon));
}

}  // namespace tidehall
