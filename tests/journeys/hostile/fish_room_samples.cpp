#include "journeys/hostile/hostile_journey.h"
#include "net/protocol/records/fish_requests.h"
#include "net/protocol/records/quest.h"
#include "net/protocol/records/room.h"
#include "net/transport/tcp_client_mgr.h"
#include "practice/fish/fish_record.h"
#include "practice/fish/props.h"
#include "practice/fish/red_packs.h"
#include "practice/fish/wealth_god.h"
#include "practice/tasks/time_limit_task.h"

namespace tidehall {
namespace {

using practice::Asset;
using enum FishType;
using Member = CMD_S_UpdateUserFishInfo;

constexpr uint8_t kZeroByte[1]{};
constexpr int64_t kDiamonds = 100'000;
constexpr int kRewardFishForADraw = 5;
// Enough for the plain fish that a bomb takes along.
constexpr int kSchool = 6;
constexpr uint32_t kPartialRecords[]{Member::kCannon,   Member::kProperty,
                                     Member::kLottery,  Member::kRelief | Member::kRedPack,
                                     Member::kActivity, Member::kDoScore | Member::kTelFare};

void Ask(CommandId main, CommandId sub, const auto& request) {
    Send(SocketType_Room, main, sub, request);
}

void Ask(CommandId sub, const auto& request) {
    Ask(MDM_GF_GAME, sub, request);
}

}  // namespace

void HostileJourney::ProvokeTheFishRoom() {
    const double luck = std::exchange(FishRooms().luck, kAlwaysCatch);
    // Before any tide, which refuses a freeze and a summons.
    Props();
    Catches();
    Rewards();
    Unprompted();
    for (const SceneKind tide : {SceneKind::SCENE_KIND_1, SceneKind::SCENE_KIND_4}) {
        Sea().StartTide(tide);
        Skip(2);
    }
    FishRooms().luck = luck;
}

int HostileJourney::Spawn(FishType kind) {
    const int id = Sea().Spawn(kind);
    Step(2);
    return id;
}

void HostileJourney::Shoot(std::initializer_list<int32_t> fishIds) {
    const auto multiplier = static_cast<int32_t>(ServerRoom().spec.config.nLevelCannonMin);
    const uint32_t bullet = m_bulletId++;
    Ask(SUB_C_USER_FIRE, CMD_C_UserFire_3DRP{.bullet_id = bullet, .angle = 90, .bullet_mulriple = multiplier});
    CMD_C_CatchFish net{.chair_id = MySeat().chair, .bullet_id = bullet, .bullet_mulriple = multiplier};
    for (const int32_t id : fishIds) net.catch_fish_id.push_back(id);
    Ask(SUB_C_CATCH_FISH, net);
    Step(2);
}

void HostileJourney::Props() {
    Me().SetBalance(Asset::Diamonds, kDiamonds);
    using enum FishPropType;
    for (const FishPropType prop : {PropForzen, PropLock, PropCall, PropCrazy, PropTorpedo}) {
        Ask(SUB_C_BUY_PROP, CMD_C_BuyProp{.eType = prop, .wCnt = 1});
        Ask(SUB_C_USE_PROP, CMD_C_UseProp{.eType = prop, .wCnt = 1});
        Step(2);
    }
    // Refusals: no such prop, and none to use.
    Ask(SUB_C_BUY_PROP, CMD_C_BuyProp{.eType = PropCnt, .wCnt = 1});
    Ask(SUB_C_USE_PROP, CMD_C_UseProp{.eType = PropLock, .wCnt = 0});

    // Sealed, then refused the rapid fire that was not earned, then granted it all the same.
    Ask(SUB_C_USE_SKILL, CMD_C_UseSkill{.Type = static_cast<int32_t>(FishSkill::Seal)});
    Ask(SUB_C_USE_SKILL, CMD_C_UseSkill{.Type = static_cast<int32_t>(FishSkill::RapidFire)});
    Step(2);
    Table().Get<practice::Props>().Grant(MySeat(), practice::Props::Boon::RapidFire, practice::Props::kRapidFireTime);

    Ask(SUB_C_SWITCH_CANNON, CMD_C_SwitchCannon{.byType = 0});
    Ask(SUB_C_LEVELUP_CANNON, ByteView(kZeroByte));
    Step(2);
    Me().SetBalance(Asset::Diamonds, 0);
    Ask(SUB_C_LEVELUP_CANNON, ByteView(kZeroByte));
    Step(2);
    Me().SetBalance(Asset::Diamonds, kDiamonds);
}

void HostileJourney::Catches() {
    // The first catch brings a new level.
    Me().experience = practice::ExperienceOfLevel(Me().Level() + 1) - 1;
    const int32_t plain = Spawn(XIAOHUANGYU);
    Shoot({plain});

    // A snake loses one of its lives a catch; a boss drops diamonds and makes the news.
    const int32_t snake = Spawn(SHEYAO);
    for (int catches = 0; catches < 2; ++catches) Shoot({snake});
    const int32_t boss = Spawn(JINLONG);
    Shoot({boss});

    // The wealth god adds to what is caught in his period.
    Table().Get<practice::WealthGod>().Bless(MySeat());
    Step(2);
    Shoot({Spawn(HAIGUI)});

    // A net over several fish.
    const int32_t school = Sea().Spawn(XIAOCAOYU, kSchool);
    Step(2);
    Shoot({school, school + 1, school + 2});

    // A bomb, answered with the plain fish in reach; a king, left unanswered until the server gives up waiting.
    const int32_t bomb = Spawn(QIZHI);
    Shoot({bomb});
    CMD_C_CatchSweepFish sweep{.chair_id = MySeat().chair, .fish_id = bomb};
    for (int fish = 3; fish < kSchool; ++fish) sweep.catch_fish_id.push_back(school + fish);
    Ask(SUB_C_CATCH_SWEEP_FISH, sweep);
    Shoot({Spawn(YUWANG3)});
    Skip(4);

    for (int fish = 0; fish < kRewardFishForADraw; ++fish) Shoot({Spawn(JIANYU)});
}

void HostileJourney::Rewards() {
    // Too few reward fish for the dearest draw, then a draw.
    Ask(SUB_C_LOTTERY, CMD_C_Lottery{.Level = 5});
    Ask(SUB_C_LOTTERY, CMD_C_Lottery{.Level = 0});
    Ask(SUB_C_RELIEF, ByteView(kZeroByte));
    Step(2);

    // Too early, then in time, then for the second time.
    Table().Get<practice::RedPacks>().Announce();
    Step(2);
    Ask(MDM_GR_CUSTOM, SUB_C_StarRedPack, ByteView(kZeroByte));
    Skip(practice::RedPacks::kCountDownSeconds + 0.5);
    Ask(MDM_GR_CUSTOM, SUB_C_StarRedPack, ByteView(kZeroByte));
    Skip(practice::RedPacks::kOpenSeconds + 0.5);

    Table().Get<practice::TimeLimitTask>().Start();
    Table().Announce("海底捞月活动开始了");
    for (const uint32_t member : kPartialRecords) Table().PushRecord(MySeat(), member);
    // The wealth god's period ends.
    Skip(practice::WealthGod::kPeriodSeconds);
}

void HostileJourney::ProvokeTheRoomLogon() {
    Ask(MDM_GR_USER, SUB_GR_USER_SITDOWN, CMD_GR_UserSitDown{});
    Ask(MDM_GR_USER, SUB_GR_C_ChangeTable, ByteView());
    Ask(MDM_GR_LOGON, SUB_GR_LOGON_MOBILE, CMD_GR_LogonUserID{.dwUserID = Me().userId, .szPassword = "?"});
    Step(2);
}

// What this server never says by itself.
void HostileJourney::Unprompted() {
    practice::Service& room = RoomService();
    room.Broadcast(MDM_GF_GAME, SUB_S_RESET_BULLET_ID,
                   CMS_S_ResetBulletID_3DRP{.chair_id = MySeat().chair, .user_id = Me().userId, .bullet_id = 4'000});
    room.Broadcast(MDM_GF_GAME, SUB_S_ACTIVITY_STATE,
                   CMD_S_ActivityState{.nType = 0, .bTimeState = 1, .bValidState = 1});
    room.Broadcast(MDM_CM_SYSTEM, SUB_CM_SYSTEM_MESSAGE,
                   CMD_CM_SystemMessage{.type = SMT_TABLE_ROLL | SMT_EJECT, .szString = "系统维护@稍后再来"});
    room.Broadcast(MDM_GF_FRAME, SUB_GF_SYSTEM_MESSAGE,
                   CMD_CM_SystemMessage{.type = SMT_EJECT | SMT_CLOSE_ROOM, .szString = "房间即将关闭"});
    // A veteran's quests are done before the day begins.
    room.Broadcast(MDM_GR_CUSTOM, SUB_S_QUEST_ActiveChanged,
                   CMD_Base_QuestActiveChanged{.active_ = Me().activity, .active_addition_ = 10});
    Step(2);
}

}  // namespace tidehall
