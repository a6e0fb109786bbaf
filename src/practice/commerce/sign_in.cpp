/*
 * Runs a seven-day sign-in calendar for each account, with a reward for each day signed and boxes
 * that open on a run of signed days. Progress is a Week in the account's own state, and the
 * handlers reach it through WeekOf, which replaces a finished week before they read it. The client
 * counts days and boxes from 1 and the code from 0, so the handlers shift the numbers on the way
 * in and out. A request that breaks a rule is answered with a text that says why, before any
 * reward is credited.
 */
#include "practice/commerce/sign_in.h"

#include <algorithm>
#include <bitset>

#include "base/checked.h"
#include "practice/commerce/calendar.h"

namespace tidehall::practice {
namespace {

constexpr int kDays = 7;
constexpr int64_t kMakeUpGold = 1000;

struct Reward {
    eSignRewardType type;
    Asset asset;
    int32_t count;
    // The VIP level from which the reward is multiplied. Below it the plain count is paid.
    int32_t fromVipLevel;
};

constexpr Reward kRewards[kDays] = {
    {eSignRewardType::Gold, Asset::Gold, 5'000, 1},     {eSignRewardType::PropLocking, Asset::Lock, 5, 1},
    {eSignRewardType::PropFrozen, Asset::Freeze, 5, 2}, {eSignRewardType::Diamonds, Asset::Diamonds, 20, 3},
    {eSignRewardType::PropCall, Asset::Summon, 5, 4},   {eSignRewardType::PropRage, Asset::Fury, 3, 5},
    {eSignRewardType::Gold, Asset::Gold, 50'000, 6}};
constexpr std::array<int32_t, MaxVipLeve> kVipMultiples{1, 2, 2, 3, 3, 4, 4, 5, 5, 6};

struct Box {
    int streak;
    uint32_t gold;
    uint32_t diamonds;
};

constexpr Box kBoxes[] = {{3, 10'000, 10}, {5, 30'000, 30}, {7, 80'000, 80}};

// Days count from 0.
struct Week {
    // The member initialisers run first, so firstDay is already today when it is moved back. Bits
    // 0 and 2 are days 1 and 3, which count as signed without a reward being paid here.
    explicit Week(Account& account) {
        if (account.profile != Profile::Veteran) return;
        firstDay -= 3;
        days = 0b101;
    }

    // A day number lower than firstDay gives 0, so the result is never a negative index.
    int Today() const { return static_cast<int>(std::max<int64_t>(DayNumber() - firstDay, 0)); }

    // Finds the longest run of signed days, wherever it lies in the week. Each pass keeps a bit
    // only if the next higher one is set too, which shortens every run by one, so the number of
    // passes is the longest run. 0b0111011 becomes 0b0011001, then 0b0001000, then 0: a streak of
    // 3.
    int Streak() const {
        int longest = 0;
        for (auto runs = days; runs.any(); runs &= runs >> 1) ++longest;
        return longest;
    }

    int64_t firstDay = DayNumber();
    std::bitset<kDays> days;
    std::bitset<std::size(kBoxes)> opened;
};

// A week that is over gives way to one that begins today.
Week& WeekOf(Account& account) {
    // This changes the stored week, so even a query can begin a new one. With firstDay 100 and a
    // call on day 109, Today is 9 and the new week starts at 109, not at 107.
    Week& week = account.State<Week>();
    if (week.Today() >= kDays) {
        week.firstDay = DayNumber();
        week.days.reset();
        week.opened.reset();
    }
    return week;
}

bool HasSignedToday(Account& account) {
    const Week& week = WeekOf(account);
    return week.days[week.Today()];
}

void FillLogon(Account& account, CustomUserDataInfo& custom) {
    custom.IsSignIn = HasSignedToday(account);
    custom.SignConfigData.AllVipMultipleData = kVipMultiples;
    for (int day = 0; day < kDays; ++day) {
        const Reward& reward = kRewards[day];
        custom.SignConfigData.AllSignConfigItem[day] = {
            .Days = day + 1, .RewardType = reward.type, .RewardCnt = reward.count, .VipLeve = reward.fromVipLevel};
    }
}

void Refuse(Session& session, const char* why) {
    session.Send(MDM_GP_CUSTOM, SUB_GP_SIGNFAIL, CMD_GP_S_SignFail{.arrc = why});
}

}  // namespace

SignIn::SignIn(Server& server) : m_accounts(server.Get<Accounts>()) {
    Lobby& lobby = server.Get<Lobby>();
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_REQUESTALLSIGNINFO, &SignIn::OnQuery);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_REQUESTSIGN, &SignIn::OnSign);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_REQUESTAWARD, &SignIn::OnOpenBox);
    lobby.OnFillLogon.Add(this, FillLogon);
    lobby.OnFillRedPoints.Add(this, [](Account& account, CMD_GP_ShowRedPoint_Message& points) {
        points.isSignInComplete = HasSignedToday(account);
    });
}

void SignIn::OnQuery(Session& session, Account& account, const CMD_GP_C_AllSignInfo&) {
    const Week& week = WeekOf(account);
    CMD_GP_S_AllSignInfo state{.dwAllSignInfo = static_cast<uint32_t>(week.days.to_ulong()),
                               .cbToday = static_cast<uint8_t>(week.Today() + 1),
                               .cbSignTotal = static_cast<uint8_t>(week.days.count())};
    for (size_t box = 0; box < std::size(kBoxes); ++box) {
        if (week.opened[box]) state.cAwardNum[box] = static_cast<char16_t>(u'1' + box);
        // Gold and diamonds alternate: box 0 fills entries 0 and 1, box 1 fills entries 2 and 3.
        state.dwAwardInfo[2 * box] = kBoxes[box].gold;
        state.dwAwardInfo[2 * box + 1] = kBoxes[box].diamonds;
    }
    session.Send(MDM_GP_CUSTOM, SUB_GP_ALLSIGNINFORESULT, state);
}

void SignIn::OnSign(Session& session, Account& account, const CMD_GP_C_Sign& request) {
    Week& week = WeekOf(account);
    const int day = request.cbDays - 1;
    if (day < 0 || day > week.Today()) return Refuse(session, "还不能签这一天");
    if (week.days[day]) return Refuse(session, "这一天已经签过了");
    // Only a missed day costs gold. The debit comes after the other checks, so a day that they
    // refuse is not charged.
    if (day < week.Today() && !account.Debit(Asset::Gold, kMakeUpGold)) return Refuse(session, "金币不足，无法补签");

    week.days.set(day);
    const Reward& reward = kRewards[day];
    // At VIP 3, day 4 pays 20 * 3 = 60 diamonds, but day 5 needs level 4 and pays its plain 5. A
    // level for which At finds no entry pays the plain count too.
    const int32_t* multiple = account.vipLevel >= reward.fromVipLevel ? At(kVipMultiples, account.vipLevel) : nullptr;
    account.Credit(reward.asset, reward.count * (multiple ? *multiple : 1));
    session.Send(
        MDM_GP_CUSTOM, SUB_GP_SIGNSUCCESS,
        CMD_GP_S_SignSuccess{.cbToday = request.cbDays, .cbSignTotal = static_cast<uint8_t>(week.days.count())});
    // A day made up later does not count as today's deed.
    if (day == week.Today()) m_accounts.Report(account, Deed::SignIn);
}

void SignIn::OnOpenBox(Session& session, Account& account, const CMD_GP_S_Award& request) {
    Week& week = WeekOf(account);
    const int index = request.bAwardNum - 1;
    const Box* box = At(kBoxes, index);
    // The null check comes first, since without a box the index does not fit opened either. Days 1
    // and 3 alone are a streak of 1; making up day 2 gives 0b111, a streak of 3, which is enough
    // for the first box.
    if (!box || week.opened[index] || week.Streak() < box->streak) return Refuse(session, "这个宝箱现在不能开启");
    week.opened.set(index);
    account.Credit(Asset::Gold, box->gold);
    account.Credit(Asset::Diamonds, box->diamonds);
    session.Send(MDM_GP_CUSTOM, SUB_GP_SIGNAWARD,
                 CMD_GP_S_Award{.dwUserID = account.userId, .bAwardNum = request.bAwardNum});
}

}  // namespace tidehall::practice
