// One user of a fish room: the seat's money and belongings, its cannon, and its lock on a fish.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/room/player_base.h"
#include "base/handle.h"
#include "fish/session/players/aim.h"
#include "framework/time/timer.h"
#include "net/protocol/records/fish_play.h"

namespace tidehall {

class Fish;
class FishGameMgr;
class Node;
class SeatView;

// From 0 to 9.
int VipLevelOfExperience(int64_t experience);

// What tells a relayed shot from a new one of the own cannon, which leaves all three as they are.
struct ShotOrder {
    int mulriple = 0;
    int id = 0;
    enBulletType type = enBulletType::Normal;
};

class FishPlayer : public PlayerBase {
public:
    static constexpr int kNoFish = -1;
    // The key of the message boxes that say a shot cannot be paid.
    static constexpr const char* kNoMoneyKey = "firenomoney";

    explicit FishPlayer(FishGameMgr& room);

    void OnLeaveGame() override;
    // Forgets what belongs to one table: the combo, the bullets in flight, rapid fire.
    void OnClear();

    // --- The seat

    // Nothing without a HUD.
    Handle<SeatView> Gun() const;
    // Where the seat is shown: 0 bottom left, 1 bottom right, 2 top right, 3 top left.
    int SortChairId() const;
    std::optional<Vec3> GoldScreenPos() const;

    // --- Money

    // What the seat shows and may spend: the gold less what the wealth god holds back.
    int64_t Score() const;
    void AddScore(int64_t amount);
    void SetScore(int64_t gold);
    int64_t WeathScore() const { return m_weathScore; }
    // Setting it to 0 releases it to the seat.
    void SetWeathScore(int64_t held);
    // -1 until the record has arrived.
    int64_t Diamond() const { return m_diamond; }
    void SetDiamond(int64_t diamonds);

    void OnCatchFish(const CMD_S_CatchFish& caught);
    void OnCatchSweepFishResult(const CMD_S_CatchSweepFishResult_3DRP& sweep);

    // Catches in quick succession.
    int LianJi() const { return m_lianJi; }
    void SetLianJi(int count);

    // --- The fish-room record. It is blank until the first update.

    // True for the first update.
    bool UpdateFishInfo(const CMD_S_UpdateUserFishInfo& update);
    bool HaveFishInfo() const { return m_haveRecord; }
    const UserFishInfo& Record() const { return m_record; }
    int64_t LLTelFare() const { return m_record.llTelFare; }
    int MCTime() const { return m_record.dwMCTime; }
    const tagUserRelief& VRelief() const { return m_record.vRelief; }
    // The grabs that are left today.
    int RedPackNum() const { return m_record.vRedPack.byMaxCnt - m_record.vRedPack.byCurCnt; }
    int GetLottery() const { return m_record.vLottery.byFishCnt; }
    int64_t GetLotteryPool() const { return m_record.vLottery.FishPoint; }
    int GetVipLevel() const { return VipLevelOfExperience(m_record.dwVIPExpence); }

    // --- Cannon level and skin

    // The room's lowest until one is chosen.
    int CurGunLv() const;
    void SetCurGunLv(int level);
    int MaxGunLv() const { return m_maxGunLv; }
    void SetMaxGunLv(int level);
    int CurMulriple() const;

    // The skin shown; -1 until it is known.
    int GunId() const { return m_gunId; }
    void SetGunId(int skin);
    int UseCannon() const { return m_record.vCannon.byCurrentUserCannon; }
    bool HaveCannon(int skin) const;
    // The seconds that a timed skin has left.
    int GetCannonTime(int skin) const;

    // --- Shooting. Asking every frame is enough: the own seat's gate decides.

    void Fire(Vec3 screenPoint, const ShotOrder& order = {});
    void Fire(float angle, const ShotOrder& order = {});
    void Fire(Fish& target, const ShotOrder& order = {});
    bool CanFireMoney() const;
    int BulletCount() const { return m_bulletCount; }
    void OnBulletHit();
    bool AutoFire() const { return m_autoFire; }
    void SetAutoFire(bool on);

    // --- The lock skill

    // Whether it is running.
    bool CanLock() const;
    // 0 seconds end it.
    void OnSetLock(uint32_t seconds);
    void OverLock();
    // Null unless the locked fish still takes hits.
    Fish* GetLockFish() const;
    void SetLockFish(Fish* fish);
    // The fish under a screen point, if there is one.
    void SetLockFishAt(Vec3 screenPoint);
    Fish* LockMaxFishInScreen();

    // --- Props and skills

    int GetPropValue(FishPropType prop) const;
    // The prop's key in CDMgr; empty for one without a cooldown.
    std::string SkillKey(FishPropType prop) const;
    bool InSkillCD(FishPropType prop) const;
    // The share of the cooldown that is left.
    float SkillPercent(FishPropType prop) const;
    bool SealState() const { return m_sealed; }
    void SetSealState(bool sealed);

    // Rapid fire is running.
    bool quick_state = false;

    // --- Changes. Each is raised with the new value.

    CallbackList<int64_t> OnScoreChange;
    CallbackList<int64_t> OnDiamondChange;
    CallbackList<int> OnGunChange;
    CallbackList<int> OnGunLvChange;
    CallbackList<int> OnMaxGunLvChange;
    CallbackList<bool> OnAutoFireChange;
    CallbackList<FishPropType, int> OnPropChange;
    // The crazy state; the HUD raises it.
    CallbackList<bool> OnPlayEffect_Quick;
    CallbackList<bool> OnSealStateChange;
    CallbackList<int> OnLianJiChange;
    // After any update of the record.
    CallbackList<> OnFishInfoChange;

private:
    int64_t ShotCost(int mulriple) const;
    void Pay(int64_t fishScore, int64_t awardScore, int64_t held, int catches);
    void SetPropValues(const tagUserProp& props, bool announce);

    void FireEvent(SeatView& gun, const Aim& aim, ShotOrder order, Fish* target);
    void AutoSuit();
    bool PassesGate(float angle, int64_t cost);
    void OnOutOfMoney();

    void SetLockHUD(Node* target);
    void OnLockFishCannotLock(Fish& fish);

    FishGameMgr& m_room;

    UserFishInfo m_record;
    bool m_haveRecord = false;
    int64_t m_weathScore = 0;
    int64_t m_diamond = -1;
    std::array<int, kFishPropCount> m_props{};
    bool m_sealed = false;
    int m_lianJi = 0;
    std::optional<Timer> m_lianJiTimer;

    std::optional<int> m_curGunLv;
    int m_maxGunLv = 0;
    int m_gunId = -1;
    int m_bulletCount = 0;
    double m_nextShotAt = 0;
    bool m_autoFire = false;

    double m_lockEndsAt = 0;
    int m_lockFishId = kNoFish;
    bool m_hasLockMarker = false;
};

}  // namespace tidehall
