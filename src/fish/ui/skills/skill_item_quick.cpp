/*
 * Takes the rapid-fire bar through its states. OnCrazy starts the charge, Charge fills it, and a
 * press on the full bar asks the room for the skill. The press itself changes no state: SetCD
 * does, by starting the countdown that OnUpdate draws and ends. SetState sets what each state
 * shows, and the callbacks of the fades test the state again because it may have changed
 * meanwhile.
 */
#include "fish/ui/skills/skill_item_quick.h"

#include "base/checked.h"
#include "engine/scene/component_type.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "fish/session/players/fire_gate.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/ui/skills/skill_item.h"
#include "framework/audio/audio_mgr.h"
#include "framework/widgets/ui_fade.h"

namespace tidehall {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kFullBarSeconds = 2;
constexpr const char* kFullSound = "Game/SpeedBarFull";

}  // namespace

DEFINE_COMPONENT(SkillItem_Quick, Component, m_quick_skill, m_quick_slider, m_fade, m_effect_progress, m_effect_skill,
                 m_effect_canUse, m_txt_CD, m_position)

void SkillItem_Quick::OnCreate() {
    m_quick_skill->OnClick = {this, &SkillItem_Quick::OnQuickSkill};
    SetState(m_state);
    // Needed besides SetState, which returns for Inactive before it touches the slider and the
    // lock.
    HideCharge();
}

void SkillItem_Quick::SetPosition(int position) {
    if (const Handle<Node>* place = At(m_position, position)) GetNode().SetParent(**place);
}

void SkillItem_Quick::SetState(State state) {
    m_state = state;
    // Drops the pending hiding of a full charge. Otherwise a press within kFullBarSeconds would
    // start the countdown and then lose its slider.
    m_closeProgress.Stop();
    m_quick_skill->SetMaskValue(state == State::Firing ? 1 : 0);
    // The charge stays in sight for a moment after it is full.
    m_effect_progress->SetActive(state == State::Charging || state == State::Full);
    // The full-charge glow lasts through the rapid fire it bought; the ready cue only until it is used.
    m_effect_skill->SetActive(state == State::Full || state == State::Firing);
    m_effect_canUse->SetActive(state == State::Full);
    m_txt_CD->SetActive(state == State::Firing);
    // A bar that ends fades out with its charge and lock as they stood.
    if (state == State::Inactive) return;
    m_quick_skill->SetLock(state == State::Charging);
    m_quick_slider->SetActive(true);
}

void SkillItem_Quick::OnCrazy(bool isOn) {
    // A repeated call doesn't reset a running charge. When crazy ends, only a charging bar is
    // closed; a full one and running rapid fire outlast it.
    if (isOn && m_state == State::Inactive) Skill_Start();
    if (!isOn && m_state == State::Charging) Skill_End(kFadeSeconds);
}

void SkillItem_Quick::Skill_Start() {
    const auto& skills = FishGameMgr::Instance()->Config().Record().vASK;
    const auto rapid = std::ranges::find(skills, static_cast<int>(FishSkill::RapidFire), &SkillParam::Kind);
    // At least 1, since Charge divides by it. Without a matching entry the former maximum stays.
    if (rapid != skills.end()) m_progressMax = static_cast<float>(std::max(rapid->Contional, 1));
    m_progressCur = 0;
    m_quick_slider->SetValue(0);
    // Must come before ShowCharge(false), because entering Charging shows the slider and the
    // effect.
    SetState(State::Charging);
    AudioMgr::Play("GameEffect/KuangBao");
    // The charge appears once the bar is all there.
    ShowCharge(false);
    m_fade->Fade(1, kFadeSeconds, {this, [this] {
                                       if (m_state == State::Charging) ShowCharge(true);
                                   }});
}

void SkillItem_Quick::ShowCharge(bool on) {
    m_quick_slider->SetActive(on);
    m_effect_progress->SetActive(on);
}

void SkillItem_Quick::Skill_End(float fadeTime) {
    if (m_state == State::Inactive) return;
    SetState(State::Inactive);
    m_fade->Fade(0, fadeTime, {this, [this] {
                                   // A new charge may have begun during the fade, and its slider
                                   // and lock must stay.
                                   if (m_state == State::Inactive) HideCharge();
                               }});
}

void SkillItem_Quick::HideCharge() {
    m_quick_slider->SetActive(false);
    m_quick_skill->SetLock(false);
}

void SkillItem_Quick::Charge() {
    if (m_state != State::Charging) return;
    // With a maximum of 40 each shot adds 0.025, and the fortieth makes the bar full.
    m_quick_slider->SetValue(++m_progressCur / m_progressMax);
    if (m_progressCur < m_progressMax) return;
    SetState(State::Full);
    AudioMgr::Play(kFullSound);
    // Assigned after SetState, which would stop it.
    m_closeProgress = Delay(kFullBarSeconds, {this, [this] { ShowCharge(false); }});
}

void SkillItem_Quick::OnQuickSkill() {
    FishGameMgr& room = *FishGameMgr::Instance();
    const FishPlayer* me = room.My();
    if (!me || me->SealState() || me->quick_state || m_state != State::Full) return;
    AudioMgr::Play(kFullSound);
    room.CS_UseSkill(FishSkill::RapidFire);
}

void SkillItem_Quick::SetCD(float remain) {
    if (remain <= 0) return Skill_End(kFadeSeconds);
    m_cdTime = remain;
    m_cdEnd = Time::Now() + remain;
    SetState(State::Firing);
    // Rapid fire can begin while the bar is hidden or still fading, so it is brought to full view
    // without delay.
    m_fade->Fade(1, 0);
}

void SkillItem_Quick::OnUpdate() {
    if (m_state != State::Firing) return;
    const auto left = static_cast<float>(m_cdEnd - Time::Now());
    if (left < 0) {
        SetRapidFire(false);
        return Skill_End(kFadeSeconds);
    }
    // With 2.5 of 10 seconds left, slider and mask stand at 0.25 and the text shows 2.
    m_quick_slider->SetValue(left / m_cdTime);
    m_quick_skill->SetMaskValue(left / m_cdTime);
    m_txt_CD->SetNumber(static_cast<int>(left));
}

}  // namespace tidehall
