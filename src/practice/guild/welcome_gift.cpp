#include "practice/guild/welcome_gift.h"

namespace tidehall::practice {
namespace {

struct Claim {
    bool isMade = false;
};

void Report(Session& session, enQuestState state) {
    CMD_Base_QuestUpdate update;
    update.quests_.push_back({.quest_id_ = kQID_DummyAwardsOfNewAccount, .state_ = state});
    session.Send(MDM_GP_CUSTOM, SUB_GP_QUEST_UPDATE, update);
}

}  // namespace

WelcomeGift::WelcomeGift(Server& server) {
    Lobby& lobby = server.Get<Lobby>();
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_REQUEST_MODIFY_QUEST, &WelcomeGift::OnClaim);
    lobby.OnLoggedOn.Add(this, [](Session& session, Account& account) {
        Report(session, account.State<Claim>().isMade ? kQS_Done : kQS_Acceptable);
    });
}

void WelcomeGift::OnClaim(Session& session, Account& account, const CMD_Base_RequestModifyQuest& request) {
    if (request.quest_id_ != kQID_DummyAwardsOfNewAccount || request.type_ != kSatisfyCond) return;
    if (!std::exchange(account.State<Claim>().isMade, true)) {
        account.Credit(Asset::Gold, kGold);
        // The window takes this state for the grant.
        Report(session, kQS_Doing);
    }
    Report(session, kQS_Done);
}

}  // namespace tidehall::practice
