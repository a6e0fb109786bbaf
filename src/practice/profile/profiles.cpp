/*
 * Answers three hall requests: a change of nickname for a rename card, a certification that pays
 * gold once, and feedback, which is only acknowledged. The constructor hooks the handlers to the
 * Lobby, and each gets the session to answer and the account to work on. What must last between
 * requests is kept in the account, not here.
 */
#include "practice/profile/profiles.h"

#include "base/checked.h"
#include "base/text.h"

namespace tidehall::practice {

Profiles::Profiles(Server& server) : m_accounts(server.Get<Accounts>()) {
    Lobby& lobby = server.Get<Lobby>();
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_PersonalMessage_Request, &Profiles::OnRename);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_REQUESTAUTHENTICATION, &Profiles::OnCertify);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_CLICK_FEEDBACK_Request, &Profiles::OnFeedback);
}

void Profiles::OnRename(Session& session, Account& account, const CMD_GP_PERSONALMESSAGE_CHANGE& request) {
    const auto refuse = [&](const char* why) {
        session.Send(MDM_GP_CUSTOM, SUB_GP_PersonalMessage_FailRespones,
                     CMD_GP_PersonalMessage_changeFail_return{.szDescribeString = why});
    };
    const std::string name(Trim(request.szUserName.ToString()));
    // The name is trimmed first, so one made of blanks alone is refused here too.
    if (name.empty()) return refuse("昵称不能为空");
    if (m_accounts.FindByNickName(name)) return refuse("该昵称已被使用");
    // The debit comes last because it takes the card: a name refused above costs nothing.
    if (!account.Debit(Asset::RenameCard, 1)) return refuse("改名卡数量不够");
    account.nickName = name;
    session.Send(MDM_GP_CUSTOM, SUB_GP_PersonalMessage_Respones,
                 CMD_GP_PERSONALMESSAGE_CHANGE_return{
                     .szUserName = name, .cbRenameCard = Saturate<int32_t>(account.Balance(Asset::RenameCard))});
}

// The number is neither checked nor kept, and the reward that the client states counts for nothing.
void Profiles::OnCertify(Session& session, Account& account, const CMD_GP_C_AuthenticationInfo&) {
    // The exchange sets the flag and yields its old value: false the first time, so the gold is
    // paid, and true from then on, so a repeat is refused.
    if (std::exchange(account.certified, true)) {
        return session.Send(MDM_GP_CUSTOM, SUB_GP_AUTHENTICATIONFAIL,
                            CMD_GP_S_AuthennticationFail{.szDescribeString = "该账号已完成实名认证"});
    }
    account.Credit(Asset::Gold, kCertificationGold);
    session.Send(MDM_GP_CUSTOM, SUB_GP_AUTHENTICATIONSUCCESS,
                 CMD_GP_S_AuthenticationSuccess{.dwRewardCnt = kCertificationGold});
}

void Profiles::OnFeedback(Session& session, Account&, const CMD_GP_CLIECK_FEEDBACK_request&) {
    session.Send(MDM_GP_CUSTOM, SUB_GP_CLICK_REEDBACK_Respones,
                 CMD_GP_CLIECK_FEEDBACK_return{.szDescribeString = "感谢您的反馈！"});
}

}  // namespace tidehall::practice
