#include "practice/hall/lobby.h"

#include "base/checked.h"
#include "base/clock.h"
#include "base/log.h"
#include "net/protocol/records/logon.h"
#include "net/protocol/records/profile.h"
#include "net/protocol/records/quest.h"

namespace tidehall::practice {
namespace {

struct Presence {
    bool hasLoggedOn = false;
    Handle<Session> session;
};

void RefuseLogon(Session& session, const char* why) {
    session.Send(MDM_MB_LOGON, SUB_MB_LOGON_FAILURE, CMD_MB_LogonFailure{.lResultCode = 1, .szDescribeString = why});
}

CMD_GP_SEARCH_PERSONALMESSAGE_return DetailsOf(const Account& account) {
    return {.lDiamondCount = account.Diamonds(),
            .lUserScore = account.Gold(),
            .nUserLevel = account.Level(),
            .llFishExp = account.experience,
            .llExperienceUp = ExperienceOfLevel(account.Level()),
            .llExperienceDown = ExperienceOfLevel(account.Level() + 1),
            .nLevelCannon = account.cannonLevel,
            .cbRenameCard = Saturate<int32_t>(account.Balance(Asset::RenameCard))};
}

CustomUserDataInfo CustomDataOf(const Account& account) {
    const CMD_GP_SEARCH_PERSONALMESSAGE_return details = DetailsOf(account);
    return {.active_ = account.activity,
            .byCannonLevel = Saturate<uint8_t>(account.cannonLevel),
            .nVIPLevel = account.vipLevel,
            .nUserLevel = details.nUserLevel,
            .llDiamondCount = details.lDiamondCount,
            .bIsFirstPurchase = account.boughtFirstGift,
            .bIsMonthCardUser = account.HasMonthCard(),
            .llFishExp = details.llFishExp,
            .llExperienceUp = details.llExperienceUp,
            .llExperienceDown = details.llExperienceDown,
            .bBindingId = account.certified,
            .cbRenameCard = details.cbRenameCard,
            .llCurPayALL = account.paidTotal,
            .HundredGameSwitchInfo = {{}, 1, 1, 1, 1, 1, 1},
            .nMemberOrder = account.vipLevel,
            .dwCurTime = static_cast<uint32_t>(Clock::Current().UnixSeconds())};
}

}  // namespace

Lobby::Lobby(Server& server) : m_server(server), m_accounts(server.Get<Accounts>()) {
    Service& hall = server.Hall();
    hall.On(this, MDM_MB_LOGON, SUB_GP_LOGON_ACCOUNTS, &Lobby::OnLogon);
    hall.On(this, MDM_MB_LOGON, SUB_GP_REGISTER_ACCOUNTS, &Lobby::OnRegister);
    hall.On(this, MDM_MB_LOGON, SUB_GP_WECHAT_ACCOUNTS, [this](Session& session, const CMD_MB_LogonWX& request) {
        if (request.WeChatCode.empty()) return RefuseLogon(session, "微信授权失败");
        Admit(session, m_accounts.Player());
    });
    ServeAccountRequests();
}

void Lobby::ServeAccountRequests() {
    On(this, MDM_GP_CUSTOM, SUB_GP_SEARCH_PERSONAL_Request,
       [](Session& session, Account& account, const CMD_GP_SEARCH_PERSONALMESSAGE_request&) {
           session.Send(MDM_GP_CUSTOM, SUB_GP_SEARCH_PERSONAL_Respones, DetailsOf(account));
       });
    On(this, MDM_GP_CUSTOM, SUB_GP_FirstPurchase_Client_Request, [this](Session& session, Account&) {
        session.Send(MDM_GP_CUSTOM, SUB_GP_FirstPurchase_Server_Response, CMD_GP_FirstPurchase_Message{{}, reviewMode});
    });
    On(this, MDM_GP_CUSTOM, SUB_GP_GamerShowRedPoint_Client_Request, [this](Session& session, Account& account) {
        CMD_GP_ShowRedPoint_Message points{{}, 1, 1, 1, 1, Saturate<int32_t>(account.activity)};
        OnFillRedPoints(account, points);
        session.Send(MDM_GP_CUSTOM, SUB_GP_GamerShowRedPoint_Server_Response, points);
    });
    On(this, MDM_GP_CUSTOM, SUB_GP_GreenHand_Request,
       [](Session& session, Account& account, const CMD_GP_GreenHand_Message&) {
           session.Send(MDM_GP_CUSTOM, SUB_GP_GreenHand_Response,
                        CMD_GP_GreenHand_Message{{}, account.userId, account.guide});
       });
    On(this, MDM_GP_CUSTOM, SUB_GP_GreenHand_Update,
       [](Session&, Account& account, const CMD_GP_GreenHand_Message& progress) {
           account.guide = progress.ll_GreenHand_Code;
       });
    On(this, MDM_GP_CUSTOM, SUB_GP_GamerBuildInfo_Client_Request,
       [](Session&, Account&, const CMD_GP_GamerBuildInfo_RequestStruct&) {});
}

void Lobby::OnLogon(Session& session, const CMD_MB_LogonAccounts& request) {
    Account* account = m_accounts.FindByName(request.szAccounts.ToString());
    if (!account || account->credential != request.szPassword.ToString()) {
        return RefuseLogon(session, "您的账号不存在或者密码输入有误，请查证后再次尝试登录！");
    }
    Admit(session, *account);
}

void Lobby::OnRegister(Session& session, const CMD_MB_RegisterAccounts& request) {
    const std::string name = request.szAccounts.ToString();
    const std::string nickName = request.szNickName.ToString();
    if (name.empty() || nickName.empty() || request.szLogonPass.empty()) return RefuseLogon(session, "注册信息不完整");
    if (m_accounts.FindByName(name)) return RefuseLogon(session, "此账号已被注册，请换另一账号！");
    if (m_accounts.FindByNickName(nickName)) return RefuseLogon(session, "此昵称已被使用，请换另一昵称！");
    Account* account = m_accounts.Register(name, request.szLogonPass.ToString(), nickName);
    if (!account) return RefuseLogon(session, "注册人数已满");
    Admit(session, *account);
}

void Lobby::Admit(Session& session, Account& account) {
    session.userId = account.userId;
    account.State<Presence>() = {true, session};

    CustomUserDataInfo custom = CustomDataOf(account);
    OnFillLogon(account, custom);
    session.Send(MDM_MB_LOGON, SUB_MB_LOGON_SUCCESS,
                 CMD_MB_LogonSuccess{.nIDUser = account.userId,
                                     .nIDGame = account.gameId,
                                     .nIDGuild = account.guildId,
                                     .arrcAccounts = account.name,
                                     .arrcNickName = account.nickName,
                                     .arrcHeadImage = account.headUrl,
                                     .arrnDataCustom = *ByteArray(custom),
                                     .nScore = account.Gold()});
    OnLoggedOn(session, account);
}

Account* Lobby::Recognise(Session& session, uint32_t userId, const std::optional<std::string>& credential) {
    Account* account = m_accounts.Find(userId);
    if (!account || !account->State<Presence>().hasLoggedOn || (credential && *credential != account->credential)) {
        Log::Warning("practice hall: a request in the name of user {} was not theirs", userId);
        return nullptr;
    }
    session.userId = userId;
    account->State<Presence>().session = session;
    return account;
}

Session* Lobby::SessionOf(Account& account) {
    return account.State<Presence>().session.Get();
}

void Lobby::PushGold(Account& account, int64_t change) {
    Push(account, MDM_GP_CUSTOM, SUB_GP_QUEST_GOLD_CHANGED, CMD_Base_QuestGoldChanged{{}, account.Gold(), change});
}

void Lobby::PushDiamonds(Account& account, int64_t change) {
    Push(account, MDM_GP_CUSTOM, SUB_GP_QUEST_ITEM_CHANGED,
         CMD_Base_QuestItemChanged{{}, kQAIT_Diamond, account.Diamonds(), change});
}

void Lobby::Refuse(Session& session, CommonErrorMessage_MessageLayerType_Enum operation, std::string_view why) {
    session.Send(MDM_GP_CUSTOM, SUB_GP_CommonErrorMessage_Server_Response,
                 CMD_GP_CommonErrorMessage_ResponseStruct{
                     .n_DataBaseResult = 1, .n_MessageLayerType = operation, .n_ErrorMessage = why});
}

}  // namespace tidehall::practice
