/*
 * Keeps one player's money, catch count, cannon, props and skill state, and tells listeners when
 * they change. Catches go through Pay, which updates the held score, the gold and the count in
 * that order. Records from the server go through UpdateFishInfo, which stores them and passes
 * their parts to the setters. The seat view, score multiplier and cannon table come from the room.
 */
#include "fish/session/players/fish_player.h"

#include <algorithm>

#include "base/checked.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/tables/const_config.h"
#include "fish/session/views/fish_hud.h"
#include "framework/time/cd_mgr.h"

namespace tidehall {
namespace {

constexpr float kDefaultLianJiTime = 5;

// Raises the list only for a real change.
template <class T>
void Change(T& field, T value, const CallbackList<T>& onChange) {
    // The field is stored before the listeners run, so one that reads it back sees the new value.
    if (std::exchange(field, value) != value) onChange(value);
}

}  // namespace

int VipLevelOfExperience(int64_t experience) {
    constexpr int64_t kFromLevelOne[] = {600, 3600, 16000, 50000, 200000, 500000, 2000000, 5000000, 10000000};
    // Counts the thresholds reached: 599 gives 0, 600 and 3599 give 1, and 10000000 or more gives
    // 9.
    return static_cast<int>(std::ranges::upper_bound(kFromLevelOne, experience) - std::begin(kFromLevelOne));
}

FishPlayer::FishPlayer(FishGameMgr& room) : m_room(room) {}

void FishPlayer::OnLeaveGame() {
    OverLock();
    OnClear();
}

void FishPlayer::OnClear() {
    m_lianJiTimer.reset();
    // Set directly, so OnLianJiChange is not raised as it would be by SetLianJi(0).
    m_lianJi = 0;
    m_bulletCount = 0;
    quick_state = false;
}

// --- The seat

Handle<SeatView> FishPlayer::Gun() const {
    // A player who no longer holds the chair must not reach the view of whoever sits there now.
    const bool isSeated = m_room.GetPlayerByChairId(ChairId()) == this;
    return isSeated && m_room.Hud() ? m_room.Hud()->SeatOfChair(ChairId()) : nullptr;
}

int FishPlayer::SortChairId() const {
    return m_room.SortChair(ChairId());
}

std::optional<Vec3> FishPlayer::GoldScreenPos() const {
    const Handle<SeatView> gun = Gun();
    return gun ? std::optional(gun->GoldScreenPos()) : std::nullopt;
}

// --- Money

int64_t FishPlayer::Score() const {
    // The stored gold includes the held part: 1000 with 200 held shows as 800.
    return SubtractMoney(userInfo.lScore, m_weathScore);
}

void FishPlayer::AddScore(int64_t amount) {
    if (amount != 0) SetScore(AddMoney(userInfo.lScore, amount));
}

void FishPlayer::SetScore(int64_t gold) {
    userInfo.lScore = gold;
    OnScoreChange(Score());
}

void FishPlayer::SetWeathScore(int64_t held) {
    // Reports only the end of a hold: going from 200 to 0 raises the list, going from 0 to 200 or
    // from 200 to 300 does not.
    if (std::exchange(m_weathScore, held) != 0 && held == 0) OnScoreChange(Score());
}

void FishPlayer::SetDiamond(int64_t diamonds) {
    // A value of -1 is stored but not announced.
    if (std::exchange(m_diamond, diamonds) != diamonds && diamonds != -1) OnDiamondChange(diamonds);
}

void FishPlayer::OnCatchFish(const CMD_S_CatchFish& caught) {
    Pay(caught.FishScore, caught.AwardScore, caught.ExAccumulativeScore, 1);
}

void FishPlayer::OnCatchSweepFishResult(const CMD_S_CatchSweepFishResult_3DRP& sweep) {
    Pay(sweep.fish_score, sweep.award_score, sweep.extra_score, static_cast<int>(sweep.catch_fish_id.size()));
}

void FishPlayer::Pay(int64_t fishScore, int64_t awardScore, int64_t held, int catches) {
    // The hold is set first, so that the score AddScore announces already leaves it out.
    SetWeathScore(held);
    // A fish score of 50 at room level 10 with an award of 200 adds 700; the award is not
    // multiplied.
    AddScore(AddMoney(MultiplyMoney(fishScore, m_room.RoomLevel()), awardScore));
    // The sum is made in 64 bits and then limited to what an int holds, so it cannot overflow.
    SetLianJi(Saturate<int>(int64_t{m_lianJi} + catches));
}

void FishPlayer::SetLianJi(int count) {
    // A sweep that caught nothing leaves the count as it was, and so does not prolong the timer
    // either.
    if (count == m_lianJi) return;
    Change(m_lianJi, count, OnLianJiChange);
    if (count == 0) return;
    // The callback is attached once, when the timer is made; later catches only set its time anew.
    if (!m_lianJiTimer) m_lianJiTimer.emplace().OnOver.Add(this, [this] { SetLianJi(0); });
    m_lianJiTimer->SetTime(ConstConfig::String2Float("LianJiTime", kDefaultLianJiTime));
}

// --- The record

bool FishPlayer::UpdateFishInfo(const CMD_S_UpdateUserFishInfo& update) {
    const bool isFirst = !std::exchange(m_haveRecord, true);
    // The setters below read m_record, so the update has to be applied first.
    update.UpdateInfo(m_record);
    SetDiamond(m_record.llDoScore);
    SetMaxGunLv(m_record.vCannon.byCannonLevel);
    SetGunId(m_record.vCannon.byCurrentUserCannon);
    // The first record fills the counts silently; only later ones are announced as changes.
    SetPropValues(m_record.vProperty, !isFirst);
    OnFishInfoChange();
    return isFirst;
}

// --- Cannon level and skin

int FishPlayer::CurGunLv() const {
    return m_curGunLv.value_or(m_room.Config().RoomMinLv());
}

void FishPlayer::SetCurGunLv(int level) {
    // An unset level differs from any number, so the first call raises the list even for the
    // room's minimum level.
    if (std::exchange(m_curGunLv, level) != level) OnGunLvChange(level);
}

void FishPlayer::SetMaxGunLv(int level) {
    Change(m_maxGunLv, level, OnMaxGunLvChange);
}

int FishPlayer::CurMulriple() const {
    return m_room.Config().GetCannonMulriple(CurGunLv());
}

void FishPlayer::SetGunId(int skin) {
    Change(m_gunId, skin, OnGunChange);
}

bool FishPlayer::HaveCannon(int skin) const {
    const uint8_t* isValid = At(m_record.vCannon.IsValids, skin);
    // Skin 0 counts as owned whatever the record says.
    return skin == 0 || (isValid && *isValid == 1);
}

int FishPlayer::GetCannonTime(int skin) const {
    const int32_t* seconds = At(m_record.vCannon.SkinTimes, skin);
    return seconds ? *seconds : 0;
}

void FishPlayer::SetAutoFire(bool on) {
    Change(m_autoFire, on, OnAutoFireChange);
}

// --- Props and skills

void FishPlayer::SetPropValues(const tagUserProp& props, bool announce) {
    // The order must match FishPropType, whose values index this array. All counts are replaced
    // before any listener runs.
    const auto before = std::exchange(m_props, {props.wForzen, props.wLock, props.wCall, props.wCrazy, props.Torpedo});
    for (size_t prop = 0; announce && prop < m_props.size(); ++prop) {
        if (m_props[prop] != before[prop]) OnPropChange(FishPropType(prop), m_props[prop]);
    }
}

int FishPlayer::GetPropValue(FishPropType prop) const {
    const int* count = At(m_props, static_cast<int>(prop));
    return count ? *count : 0;
}

// The player's id keeps the cooldowns of different players apart. A prop without a stem, such as
// the fifth, gets an empty key.
std::string FishPlayer::SkillKey(FishPropType prop) const {
    constexpr const char* kStems[] = {"Ice_", "Lock_", "Call_", "Fire_"};
    const char* const* stem = At(kStems, static_cast<int>(prop));
    return stem ? *stem + std::to_string(Id()) : std::string();
}

bool FishPlayer::InSkillCD(FishPropType prop) const {
    return CDMgr::HaveCD(SkillKey(prop));
}

float FishPlayer::SkillPercent(FishPropType prop) const {
    return CDMgr::Percent(SkillKey(prop));
}

void FishPlayer::SetSealState(bool sealed) {
    Change(m_sealed, sealed, OnSealStateChange);
}

}  // namespace tidehall
