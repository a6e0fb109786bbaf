/*
 * Runs the share campaign on a small record kept in each account's state, which all three handlers
 * use. One handler reports the figures, one pays out the phone credit still open, and one pays
 * gold for the first share of a day. The figures and the payout use the same formula, so the
 * client is offered just what a claim would pay.
 */
#include "practice/profile/sharing.h"

#include "net/protocol/records/share.h"
#include "practice/commerce/calendar.h"

namespace tidehall::practice {
namespace {

constexpr uint32_t kFriendsCannon = 100;
// Nobody follows a practice link, so a veteran comes with friends.
constexpr uint32_t kVeteranFriends = 3;

struct Campaign {
    explicit Campaign(const Account& account) : friends(account.profile == Profile::Veteran ? kVeteranFriends : 0) {}

    // What the friends have earned in total, less what was paid. A veteran starts with 3 * 2 - 0 =
    // 6; after claiming 6 the result is 0 until friends grows. The cast makes the product 64 bits
    // wide before the subtraction.
    int64_t Claimable() const { return int64_t{friends} * Sharing::kCreditPerFriend - claimed; }

    uint32_t friends;
    int64_t claimed = 0;
    // Starts at -1, which stands for no share yet, so that the first one differs from the current
    // day.
    int64_t lastShareDay = -1;
};

}  // namespace

Sharing::Sharing(Server& server) : m_server(server) {
    Lobby& lobby = server.Get<Lobby>();
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_HallShare_Client_Request, &Sharing::OnStatistics);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_HallShareComplete_Client_Request, &Sharing::OnClaim);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_ShareFriendsComplete_Client_Request, &Sharing::OnShared);
}

void Sharing::OnStatistics(Session& session, Account& account) {
    const Campaign& campaign = account.State<Campaign>();
    session.Send(MDM_GP_CUSTOM, SUB_GP_HallShare_Server_Response,
                 CMD_GP_HallShare_Message{.b_isAbleAccept = campaign.Claimable() > 0,
                                          .n_UpgradeNeedCannonLevel = kFriendsCannon,
                                          .n_ShareTotalPeopleNumber = campaign.friends,
                                          .n_FirstShareGoldNumber = kDailyGold,
                                          .ll_GetSuccessGoldNumber = campaign.claimed,
                                          .ll_GetAbleGoldNumber = campaign.Claimable(),
                                          .n_ShareItemGoldNumber = kCreditPerFriend});
}

void Sharing::OnClaim(Session& session, Account& account) {
    Campaign& campaign = account.State<Campaign>();
    const int64_t credit = campaign.Claimable();
    if (credit == 0) return Lobby::Refuse(session, CommonErrorMessage_HallShareComplete, "没有可领取的奖励");
    // Changes the stored record through the reference; on a copy, the same credit could be claimed
    // again.
    campaign.claimed += credit;
    account.Credit(Asset::PhoneCredit, credit);
    session.Send(MDM_GP_CUSTOM, SUB_GP_HallShareComplete_Server_Response,
                 CMD_GP_HallShareComplete_Message{.b_IsAcceptSuccess = 1, .ll_GetGoldNumber = credit});
}

void Sharing::OnShared(Session& session, Account& account) {
    // Reported before the check of the day, so a repeated share counts as a deed although it earns
    // no gold.
    m_server.Get<Accounts>().Report(account, Deed::Share);
    // Stores today and compares the day that was there before. A repeat on the same day gets a
    // completion without success and then the refusal.
    if (std::exchange(account.State<Campaign>().lastShareDay, DayNumber()) == DayNumber()) {
        session.Send(MDM_GP_CUSTOM, SUB_GP_ShareFriendsComplete_Server_Response,
                     CMD_GP_CommonOperateComplete_Message{});
        return Lobby::Refuse(session, CommonErrorMessage_ShareFriendsComplete, "今日已经分享");
    }
    account.Credit(Asset::Gold, kDailyGold);
    m_server.Get<Lobby>().PushGold(account, kDailyGold);
    session.Send(MDM_GP_CUSTOM, SUB_GP_ShareFriendsComplete_Server_Response,
                 CMD_GP_CommonOperateComplete_Message{.b_IsAcceptSuccess = 1, .ll_GetGoldNumber = kDailyGold});
}

}  // namespace tidehall::practice
