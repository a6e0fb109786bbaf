/*
 * Ties the HUD's parts to the room's session: message handlers look up the gun at a chair or the
 * own player and pass the news on, and buttons reach the parts or windows through OnClickLiftBtn.
 * The own player's callbacks are bound by OnUpdate in the first frame in which Room().My() exists,
 * and ResetData drops them and clears m_inited so that the next player is bound in the same way.
 * Room() is dereferenced unchecked, so the game manager must exist while these methods run.
 */
#include "fish/ui/hud/ui_game.h"

#include "app/feature_hooks.h"
#include "app/loading/ui_load.h"
#include "app/room/game_room.h"
#include "base/checked.h"
#include "engine/platform/settings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "fish/session/input/game_cmd.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/ui/cannons/gun_level_up_part.h"
#include "fish/ui/cannons/ui_gun.h"
#include "fish/ui/hud/fish_game_button_effects.h"
#include "fish/ui/hud/hud_mgr.h"
#include "fish/ui/hud/slide_menu.h"
#include "fish/ui/hud/ui_lian_ji.h"
#include "fish/ui/rewards/hua_fen_part.h"
#include "fish/ui/rewards/lottery_part.h"
#include "fish/ui/rewards/ui_game_vive_dole.h"
#include "fish/ui/rewards/ui_lottery.h"
#include "fish/ui/skills/skill_bar.h"
#include "fish/ui/skills/skill_item_quick.h"
#include "framework/audio/audio_mgr.h"
#include "framework/time/cd_mgr.h"
#include "framework/utils/device.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

constexpr const char* kChangeTableKey = "changetable";
constexpr float kChangeTableSeconds = 5;
constexpr float kLevelUpPanelSeconds = 3;
constexpr float kLotteryPanelSeconds = 2;
// A draw that falls due keeps the panel open for three seconds, against two when the player opens
// it from the button.
constexpr float kLotteryDueSeconds = 3;
constexpr float kPhoneCreditDelay = 0.5f;
// From the own cannon, in world units.
constexpr float kPhoneCreditOffset = 4.5f;
constexpr float kNotchWidth = 50;
// With this many reward fish, leaving asks first.
constexpr int kFishWorthStayingFor = 3;

FishGameMgr& Room() {
    return *FishGameMgr::Instance();
}

}  // namespace

DEFINE_COMPONENT(UIGame, UIBase, m_guns, m_skills, m_quickSkill, m_levelUpPart, m_lotteryInfo, m_huafenPart,
                 m_reliefCode, m_lianjiPart, m_followers, m_menu, m_changeTableCD, m_liftBtnScene, m_frozenParent,
                 m_sealPart, m_shengdan, m_lotteryEffect, OnClickLiftBtn, OnShengDan)

void UIGame::OnCreate() {
    m_liftBtnScene->SetAnchoredPosition({GameUtils::Flag_ExternScreen() ? kNotchWidth : 0, 0});
    UILoad::OnLoadOver().Add(this, &UIGame::CheckLottery);
    UILottery::OnLotteryEnd().Add(this, [this] { m_lotteryEffect->SetActive(false); });
    // Set once by hand, because the callback below reports later changes and not the state already
    // in force.
    m_shengdan->SetActive(Room().ActivityState(FeatureHooks::kShengDanActivity));
    Room().OnActivityStateChange.Add(this, [this](int type, bool isOn) {
        if (type == FeatureHooks::kShengDanActivity) m_shengdan->SetActive(isOn);
    });
    if (Settings::Instance().GetInt(GameCMD::kSetting, 0) == 1) Instantiate("UI/UIWG", GetNode());
}

void UIGame::OnStart() {
    Room().OnHudStart();
}

void UIGame::OnUpdate() {
    if (!m_inited && Room().My()) InitPlayInfo(*Room().My());
    const float wait = CDMgr::LeftTime(kChangeTableKey);
    m_changeTableCD->SetActive(wait > 0);
    // Rounded up, so 4.2 seconds left shows 5 and the last fraction shows 1 rather than 0.
    if (wait > 0) m_changeTableCD->SetNumber(static_cast<int>(std::ceil(wait)));
}

// The callbacks tell of changes alone, so the level-up check and the seal state are also applied
// directly here. The four callbacks are registered under m_ownSeat, which lets ResetData end them
// together.
void UIGame::InitPlayInfo(FishPlayer& me) {
    m_inited = true;
    m_levelUpPart->CheckLevelUp();
    me.OnDiamondChange.Add(&m_ownSeat, [this] { m_levelUpPart->CheckLevelUp(); });
    me.OnMaxGunLvChange.Add(&m_ownSeat, [this] { m_levelUpPart->UpdateData(); });
    me.OnSealStateChange.Add(&m_ownSeat, [this](bool sealed) { OnSealStateChange(sealed); });
    me.OnLianJiChange.Add(&m_ownSeat, [this](int count) { m_lianjiPart->SetNum(count); });
    m_skills->Follow(me, m_ownSeat);

    m_quickSkill->SetActive(true);
    m_quickSkill->SetPosition(me.SortChairId());
    OnSealStateChange(me.SealState());
}

// Room().My() must already be null, or the next OnUpdate would bind the departing player again.
// Renewing m_ownSeat ends the old callbacks, so a late change cannot reach the cleared parts.
void UIGame::ResetData() {
    m_inited = false;
    m_ownSeat.RenewLife();
    m_lianjiPart->ClearNum();
    m_quickSkill->Skill_End(0);
    m_quickSkill->SetActive(false);
    for (const auto& gun : m_guns) gun->OnPlayerLeave();
    m_followers->Clear();
    m_reliefCode->CloseShow();
    if (m_frozenEffect) m_frozenEffect->SetActive(false);
}

void UIGame::OnSealStateChange(bool sealed) {
    m_sealPart->SetActive(sealed);
    if (sealed) m_quickSkill->Skill_End(0);
}

// m_guns is indexed by display position, so the chair id goes through SortChair first. At gives
// null for a position outside the list, and the result is then an empty handle that callers must
// test.
Handle<UIGun> UIGame::SortAndGetGun(int chair) const {
    const Handle<UIGun>* gun = At(m_guns, Room().SortChair(chair));
    return gun ? *gun : nullptr;
}

Handle<SeatView> UIGame::SeatOfChair(int chair) const {
    return SortAndGetGun(chair);
}

void UIGame::OnGunEnter(FishPlayer& player) {
    if (const auto gun = SortAndGetGun(player.ChairId())) gun->SetPlayer(player);
}

void UIGame::OnGunLeave(FishPlayer& player) {
    if (const auto gun = SortAndGetGun(player.ChairId())) gun->OnPlayerLeave();
}

// A dwTime of 0 means the effect ends, anything else that it starts. The gun is switched even when
// no player is known for the chair; the quick skill reacts to the own player alone.
void UIGame::OnBulletInfo(const CMD_S_BulletInfo& crazy) {
    const bool isOn = crazy.dwTime != 0;
    if (const auto gun = SortAndGetGun(crazy.wChair)) gun->OnGunCrazy(isOn);
    const FishPlayer* player = Room().GetPlayerByChairId(crazy.wChair);
    if (!player) return;
    player->OnPlayEffect_Quick(isOn);
    if (player->IsSelf()) m_quickSkill->OnCrazy(isOn);
}

void UIGame::OnFrozenFish(const CMD_S_FishFrozen& freeze) {
    const bool isFrozen = freeze.dwTime != 0;
    // Built at the first freeze and kept for later ones; a thaw before that creates nothing.
    if (!m_frozenEffect && isFrozen) m_frozenEffect = Instantiate("Games/Fish3D/Scene/ICE", *m_frozenParent);
    if (m_frozenEffect) m_frozenEffect->SetActive(isFrozen);
}

void UIGame::OnExtraDrop(const CMD_S_ExtraCatch& drop) {
    const Handle<UIGun> gun = SortAndGetGun(drop.wChair);
    if (drop.llTelFare <= 0 || !gun || !Room().IsSelfByChairId(drop.wChair)) return;
    m_huafenPart->GetNode().SetWorldPosition(gun->GunPos(kPhoneCreditOffset));
    m_huafenPart->SetData(Room().My()->LLTelFare(), drop.llTelFare);
    m_huafenPart->DalyShow(kPhoneCreditDelay);
}

void UIGame::OnBuyProp(const CMD_S_BuyProp& purchase) {
    m_skills->OnBuyProp(purchase.eType);
}

void UIGame::OnFishTide() {
    m_skills->StopRepeating(FishPropType::PropForzen);
}

// Runs once loading ends and whenever the session calls it. The effect follows the count both
// ways, while the listeners and the panel are reached only when the draw is due. Before the own
// player exists nothing changes.
void UIGame::CheckLottery() {
    const FishPlayer* me = Room().My();
    if (!me) return;
    const bool isDue = me->GetLottery() >= LotteryPart::kFishForLottery;
    m_lotteryEffect->SetActive(isDue);
    if (!isDue) return;
    OnheckLottery();
    m_lotteryInfo->Open(kLotteryDueSeconds);
}

void UIGame::OnOwnShot() {
    m_quickSkill->Charge();
}

void UIGame::OnRapidFire(float seconds) {
    m_quickSkill->SetCD(seconds);
}

bool UIGame::ShowRelief() {
    return m_reliefCode->ShowRoot();
}

SkillRepeat UIGame::RepeatOf(FishPropType prop) const {
    return m_skills->RepeatOf(prop);
}

void UIGame::PlayButtonEffect(ButtonEffect effect, Vec3 position, int64_t amount) {
    FishGameButtonEffects::Play(effect, position, amount);
}

void UIGame::SetLockMarker(const FishPlayer& player, Node* target) {
    m_followers->SetLockMarker(player, target);
}

void UIGame::RemoveLockMarker(const FishPlayer& player) {
    m_followers->ReleasAimImage(player);
}

Handle<ProgressBar> UIGame::TakeBloodBar(const std::string& key, Node& hangingPoint) {
    return m_followers->GetSnakeBlood(key, hangingPoint);
}

void UIGame::ReleaseBloodBar(const std::string& key, Handle<ProgressBar> bar) {
    m_followers->ReleasSnakeBlood(key, bar);
}

void UIGame::OnClickLiftBtn(Entry entry) {
    // The click sounds for each entry, even when ChangeTable then does nothing because of its
    // wait.
    AudioMgr::PlayClick();
    const auto open = [](const char* window) { WindowMgr::CreateUIByName(window); };
    switch (entry) {
        case Entry::Menu: return m_menu->Toggle();
        case Entry::Lottery: return m_lotteryInfo->Toggle(kLotteryPanelSeconds);
        case Entry::LevelUp: return m_levelUpPart->Toggle(kLevelUpPanelSeconds);
        case Entry::Shop: return open(UIResoucePath::UILShop);
        case Entry::Skins: return open("PaoTai/UIEmplacement");
        case Entry::Settings: return open(UIResoucePath::UISet);
        case Entry::Leave: return OnExit();
        case Entry::Tasks: return open(UIResoucePath::UITask);
        case Entry::Codex: return open(UIResoucePath::UIFishFpectrum);
        case Entry::ChangeTable: return ChangeTable();
    }
}

void UIGame::OnShengDan() {
    AudioMgr::PlayClick();
    WindowMgr::CreateUIByName("ShengDan/UIShengDan");
}

// With 2 reward fish or no own player the room is left at once; with 3 the UIBackHall window opens
// and takes over the decision.
void UIGame::OnExit() {
    if (Room().My() && Room().My()->GetLottery() >= kFishWorthStayingFor) {
        WindowMgr::CreateUIByName(UIResoucePath::UIBackHall);
    } else {
        GameRoom::Instance().ExitGame();
    }
}

void UIGame::ChangeTable() {
    if (CDMgr::HaveCD(kChangeTableKey)) return;
    // The wait starts before the request goes out, so a second press within five seconds is
    // dropped. OnUpdate reads the same key to show the countdown.
    CDMgr::SetCD(kChangeTableKey, kChangeTableSeconds);
    GameRoom::Instance().ChangeTable();
}

}  // namespace tidehall
