// The practice hall's front desk: logon, the account's details and red points, and knowing who sent a request.
// Features reach it with server.Get<Lobby>().
#pragma once

#include "net/protocol/commands.h"
#include "net/protocol/records/custom_user_data.h"
#include "net/protocol/records/hall_common.h"
#include "net/protocol/request_identity.h"
#include "practice/account/accounts.h"
#include "practice/core/server.h"

namespace tidehall {
struct CMD_MB_LogonAccounts;
struct CMD_MB_RegisterAccounts;
}  // namespace tidehall

namespace tidehall::practice {

class Lobby : public Owner {
public:
    explicit Lobby(Server& server);

    // lobby.On(this, MDM_GP_CUSTOM, SUB_GP_MonthCard_Client_Request, &MonthCard::OnQuery);
    // The handler takes (Session&, Account&, const Record&), or only the first two when the record is
    // CMD_GP_CommonSupplement_RequestStruct. It runs only for an account that has logged on, and, where the record has
    // a credential, only for the right one. The session may be a new one: the client reconnects without a logon.
    template <class T, class F>
    void On(T* owner, CommandId main, CommandId sub, F handler) {
        using Last = typename tidehall::detail::LastParameter<F>::Type;
        using Record = std::conditional_t<Packet<Last>, Last, CMD_GP_CommonSupplement_RequestStruct>;
        m_server.Hall().On(owner, main, sub, [=, this](Session& session, const Record& request) {
            std::optional<std::string> credential;
            if constexpr (CarriesCredential<Record>) credential = CredentialField(request).ToString();
            Account* account = Recognise(session, static_cast<uint32_t>(UserIdField(request)), credential);
            if (!account) return;
            const auto call = [&](const auto&... record) {
                if constexpr (std::is_member_function_pointer_v<F>) {
                    (owner->*handler)(session, *account, record...);
                } else {
                    handler(session, *account, record...);
                }
            };
            if constexpr (Packet<Last>) {
                call(request);
            } else {
                call();
            }
        });
    }

    // To the player's latest session. It is lost while the client's socket is closed, as it is after 12 idle seconds.
    void Push(Account& account, CommandId main, CommandId sub, const auto&... content) {
        if (Session* session = SessionOf(account)) session->Send(main, sub, content...);
    }
    // Tell the client the ledger's figure, with the amount by which it has just changed.
    void PushGold(Account& account, int64_t change = 0);
    void PushDiamonds(Account& account, int64_t change = 0);

    // Answers with the common error message.
    static void Refuse(Session& session, CommonErrorMessage_MessageLayerType_Enum operation, std::string_view why);

    // For adding to the logon answer what the Account does not hold, such as the sign-in table.
    CallbackList<Account&, CustomUserDataInfo&> OnFillLogon;
    // Right after the logon answer, for what is pushed unasked: the server lists, the quests.
    CallbackList<Session&, Account&> OnLoggedOn;
    // Every flag starts at 1, "done". A feature with something waiting clears its own.
    CallbackList<Account&, CMD_GP_ShowRedPoint_Message&> OnFillRedPoints;

    bool reviewMode = false;

private:
    void OnLogon(Session& session, const CMD_MB_LogonAccounts& request);
    void OnRegister(Session& session, const CMD_MB_RegisterAccounts& request);
    void Admit(Session& session, Account& account);
    void ServeAccountRequests();

    Account* Recognise(Session& session, uint32_t userId, const std::optional<std::string>& credential);
    static Session* SessionOf(Account& account);

    Server& m_server;
    Accounts& m_accounts;
};

}  // namespace tidehall::practice
