/*
 * Holds the fixed table of quests and the arithmetic by which a deed raises a count. The small
 * builders fill only the fields that their kind uses: a deed for daily and new-player quests, none
 * for activity and online boxes, whose progress QuestLog works out from activity and played time.
 * QuestLog keeps pointers into the table, so the rules must stay in place for as long as any log
 * lives.
 */
#include "practice/tasks/quest_rules.h"

#include <algorithm>

#include "base/checked.h"
#include "net/protocol/records/fish_types.h"
#include "net/protocol/records/quest.h"

namespace tidehall::practice {
namespace {

using enum Asset;
using Kind = QuestRule::Kind;
using Prize = QuestRule::Prize;
using Tally = QuestRule::Tally;

QuestRule Daily(int id, Deed deed, int64_t target, int points, Tally tally = Tally::Amount) {
    return {.id = id, .kind = Kind::Daily, .target = target, .deed = deed, .tally = tally, .points = points};
}

QuestRule Box(int id, int64_t points, int32_t gold, int32_t diamonds) {
    return {.id = id, .kind = Kind::Box, .target = points, .prizes = {{Gold, gold}, {Diamonds, diamonds}}};
}

QuestRule NewPlayer(int id, Deed deed, int64_t target, Prize prize, Tally tally = Tally::Amount) {
    return {.id = id, .kind = Kind::NewPlayer, .target = target, .deed = deed, .tally = tally, .prizes = {prize}};
}

// The detail narrows the rule to one prop, so the deed must be reported with the same number.
// kQID_UseItem has no detail and counts any prop.
QuestRule TryProp(int id, FishPropType prop, Prize prize) {
    QuestRule rule = NewPlayer(id, Deed::UseProp, 1, prize);
    rule.detail = static_cast<int>(prop);
    return rule;
}

QuestRule Online(int id, int64_t seconds, int32_t gold) {
    return {.id = id, .kind = Kind::Online, .target = seconds, .prizes = {{Gold, gold}}};
}

// The ten daily quests are worth 125 points together, so Box5 needs them all, while Box4 at 100
// can be reached without kQID_Pay (105).
const QuestRule kRules[] = {
    Daily(kQID_ShareGame, Deed::Share, 1, 10),
    Daily(kQID_SignIn, Deed::SignIn, 1, 10),
    Daily(kQID_UseItem, Deed::UseProp, 5, 10),
    Daily(kQID_KillBoss, Deed::CatchBoss, 2, 15),
    Daily(kQID_UseGold, Deed::SpendGold, 50'000, 10),
    Daily(kQID_KillFish, Deed::CatchFish, 200, 15),
    Daily(kQID_PlayedTime, Deed::PlayMinute, 20, 15),
    Daily(kQID_RobMoney, Deed::GrabRedPack, 1, 10),
    Daily(kQID_Diamond, Deed::WinDiamonds, 5, 10),
    Daily(kQID_Pay, Deed::Pay, 1, 20, Tally::Times),

    Box(kQID_Box1, 20, 2000, 1),
    Box(kQID_Box2, 50, 5000, 2),
    Box(kQID_Box3, 80, 10'000, 5),
    Box(kQID_Box4, 100, 20'000, 10),
    Box(kQID_Box5, 125, 50'000, 20),

    NewPlayer(kQID_TutorialAnyFish, Deed::CatchFish, 3, {Gold, 500}),
    TryProp(kQID_TutorialUseFreeze, FishPropType::PropForzen, {Lock, 2}),
    TryProp(kQID_TutorialUseLock, FishPropType::PropLock, {Diamonds, 10}),
    NewPlayer(kQID_TutorialLvlUpBattery, Deed::UpgradeCannon, 1, {Gold, 1000}),
    NewPlayer(kQID_TutorialKillAwardFish, Deed::CatchAwardFish, 1, {Diamonds, 20}),
    NewPlayer(kQID_TutorialRandomAward, Deed::DrawLottery, 1, {Diamonds, 30}),
    NewPlayer(kQID_TutorialRobMoney, Deed::GrabRedPack, 1, {Diamonds, 30}),
    NewPlayer(kQID_TutorialLvlUpBatteryTo, Deed::UpgradeCannon, 30, {Gold, 5000}, Tally::HighestDetail),
    NewPlayer(kQID_TutorialEnterMoreRateRoom, Deed::SitDown, 30, {Lock, 5}, Tally::HighestDetail),
    NewPlayer(kQID_TutorialPlayedTime, Deed::PlayMinute, 15, {Gold, 20'000}),

    Online(kQID_Award_FreeGold1, 60, 500),
    Online(kQID_Award_FreeGold2, 180, 1000),
    Online(kQID_Award_FreeGold3, 300, 2000),
    Online(kQID_Award_FreeGold4, 600, 5000),
    Online(kQID_Award_FreeGold5, 1200, 10'000),
};

}  // namespace

int64_t QuestRule::Counted(int64_t count, Deed done, int64_t amount, int doneDetail) const {
    // An empty deed equals no deed, so boxes never move here. An empty detail takes on doneDetail
    // and so matches.
    if (done != deed || detail.value_or(doneDetail) != doneDetail) return count;
    const int64_t reached =
        tally == Tally::HighestDetail ? doneDetail : AddMoney(count, tally == Tally::Times ? 1 : amount);
    // The lower bound keeps a count from falling: with HighestDetail and a target of 30, 12
    // followed by 10 stays 12, and 35 becomes 30. With Amount, 49,000 plus 3,000 gold stops at
    // 50,000. The clamp needs a count that is not above the target.
    return std::clamp(reached, count, target);
}

std::span<const QuestRule> QuestRules() {
    return kRules;
}

}  // namespace tidehall::practice
