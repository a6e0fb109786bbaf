// The logged-in player: what the hall server has said about the account, and the lists that tell of every change.
#pragma once

#include <array>
#include <map>
#include <string>

#include "base/callback.h"
#include "base/singletion.h"
#include "net/protocol/records/custom_user_data.h"
#include "net/protocol/records/hall_common.h"
#include "net/protocol/records/quest.h"
#include "net/protocol/records/vip.h"

namespace tidehall {

struct CMD_MB_LogonSuccess;
struct CMD_GP_SEARCH_PERSONALMESSAGE_return;

struct tagGlobalUserData {
    uint32_t dwUserID = 0;
    uint32_t dwGameID = 0;
    std::string szNickName;
    std::string szFaceUrl;
    int64_t lUserScore = 0;  // gold
};

enum class GradeType { VIP, Character };
enum class ShopTab { Gold = 1, Diamonds = 2, Props = 3 };

class UserData : public Singletion<UserData> {
public:
    using QuestTable = std::map<int, stLoginMsgQuestInfo>;

    // --- Logon and logout

    void DBO_GP_LogonSuccessToTagGlobalUserData(const CMD_MB_LogonSuccess& logon);
    // Asks for the player's details, the review flag and the tutorial's progress.
    void OnLoginSuccess();
    // Forgets the account, and raises FeatureHooks::OnLogout.
    void Reset();
    bool IsLoggedIn() const { return m_loggedIn; }

    // Both are blank while nobody is logged in, and the setters below then leave the custom data alone.
    tagGlobalUserData GlobalUserData;
    CustomUserDataInfo CustomUserData;
    // The credential: the password's MD5 digest. Never log it.
    std::string userPassword;
    // The nickname as it was at login.
    std::string wxNickName;

    // --- Requests. The answers arrive through the lists below.

    void UserInfoRequest();
    void RequestVipInfo();
    void RepuestShowRedPoint();
    void UpdataGuideList();

    // --- Money

    // The server's figures plus what review mode has credited on this client alone.
    int64_t Gold() const;
    int64_t Diamond() const;
    void SetUserScore(int64_t gold);
    void AddScore(int64_t amount);
    void SetUserDiamond(int64_t diamonds);
    void AddDiamind(int64_t amount);
    void Check_AddGold(int64_t amount);
    void Check_AddDiamond(int64_t amount);
    void Check_Reset();

    CallbackList<int64_t> OnScoreChange;
    CallbackList<int64_t> SetUserDiamondCount;

    // --- Profile

    void SetUserName(const std::string& nickName);
    void SetNameCard(int32_t cards);
    void SetUserExp(int64_t experience);
    void SetByCannonLevel(uint8_t level);
    void SetFirstPayBtn(uint8_t done);
    void SetCertificationBtn(uint8_t done);
    int VipLevel() const { return CustomUserData.nVIPLevel; }
    int64_t GetActivity() const { return CustomUserData.active_; }
    // Both give zeros for an index outside the table.
    SignConfigItem GetSignConfig(int index) const;
    int GetVipDoube(int index) const;

    // As the last refresh of the player's details stated it. See CannonMultiple.
    int nLevelCannon = 0;
    CMD_GP_VIP_GamerMessage cMD_GP_VIP_GamerMessage;
    CMD_GP_PurchaseVIPGrade_Message VIPData;
    CMD_GP_ShowRedPoint_Message RedPonint;

    CallbackList<const std::string&> OnNameChange;
    CallbackList<int64_t> OnChangeNameCard;
    CallbackList<int64_t> OnExpChange;
    CallbackList<GradeType, int> OnVipChange;
    CallbackList<const CMD_GP_VIP_GamerMessage&> vipBack;
    // RedPonint has been refreshed.
    CallbackList<> readBack;
    // These two are raised before the flag is stored.
    CallbackList<uint8_t> SetFirstPay;
    CallbackList<uint8_t> SetCertification;
    // A real-money purchase has been confirmed (see Purchase).
    CallbackList<> RepuestInfo;
    // The hall server has refused something, of whichever feature.
    CallbackList<const CMD_GP_CommonErrorMessage_ResponseStruct&> OnFinireBack;

    // --- Quests and the tutorial

    void OnQuestDataUpdate(const CMD_Base_QuestUpdate& report);
    // Both give 0 for a quest that the account does not hold.
    int GetQuestDicState(int questId) const;
    int64_t GetQusetScc(int questId) const;
    bool QuestAwardAllGet(int questId) const;
    bool GetTaskRedPointShow() const;
    bool IsNewTaskMode() const { return !newTaskDic.empty(); }

    QuestTable QuestDic;
    // The new-player tasks with something left to do or claim. Only their panel changes or removes an entry.
    QuestTable newTaskDic;
    bool haveQuestData = false;
    // '1' for each tutorial step that is done and '0' for the others. Every character is 0 until the hall first
    // answers, and the first query sends them so.
    std::array<char16_t, 20> guideList{};

    // The quest's id, its previous state (-1 when it is new) and its new state.
    CallbackList<int, int, int> OnQuestStateUpdate;
    // guideList has arrived from the server.
    CallbackList<> OnGuideList;

    // --- What windows tell each other

    // The hall server runs this client in review mode.
    bool isAudit = false;
    ShopTab shopOpenWhat = ShopTab::Gold;
    // The hall has yet to show its once-a-login window.
    bool isLogin_quest = true;
    // The activity window has been shown since this login.
    bool isLoginNow = false;

private:
    void Init() override;

    void OnPlayerActive(const CMD_Base_QuestActiveChanged& change);
    void OnQuestData(const CMD_Base_QuestUpdate& report);
    void OnChangeUserInfo(const CMD_GP_SEARCH_PERSONALMESSAGE_return& details);
    void OnVipUp(const CMD_GP_PurchaseVIPGrade_Message& upgrade);
    void OnGetGuideList(const CMD_GP_GreenHand_Message& progress);
    void OnVipInfoBack(const CMD_GP_VIP_GamerMessage& status);
    void OnShowRedPoint(const CMD_GP_ShowRedPoint_Message& points);

    bool m_loggedIn = false;
    int64_t m_addGold = 0;
    int64_t m_addDiamond = 0;
};

}  // namespace tidehall
