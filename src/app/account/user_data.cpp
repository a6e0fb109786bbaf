/*
 * Holds the account's state in memory and turns the hall server's messages into changes of it.
 * Init subscribes the handlers; the logon record then fills GlobalUserData and CustomUserData and
 * raises m_loggedIn, after which OnLoginSuccess asks for what the logon did not bring. Handlers
 * pass values with listeners through the setters, so that an unchanged figure stays silent.
 * Whatever writes to CustomUserData after the logon checks m_loggedIn first, which keeps the
 * record blank between Reset and the next logon.
 */
#include "app/account/user_data.h"

#include "app/account/game_time.h"
#include "app/account/hall_request.h"
#include "app/feature_hooks.h"
#include "app/quests/quest_tables.h"
#include "base/checked.h"
#include "base/log.h"
#include "net/protocol/records/logon.h"
#include "net/protocol/records/profile.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {
namespace {

// Inclusive: quest 29999 can still enter newTaskDic, 30000 cannot.
constexpr int kLastNewPlayerTask = 29999;
constexpr int kNoPreviousState = -1;

// Stores before telling, so a listener that reads the field, or calls Gold() or Diamond(), already
// finds the new value. An equal value tells nobody.
template <class T, class List>
void StoreAndTell(T& stored, const T& value, const List& listeners) {
    if (stored == value) return;
    stored = value;
    listeners(value);
}

// The reverse order of StoreAndTell: during the call the field still holds the old flag and only
// the argument carries the new one. A listener must not set the same value again from here,
// because the comparison would still see the old flag and call it once more.
void TellAndStore(uint8_t& stored, uint8_t value, const CallbackList<uint8_t>& listeners) {
    if (stored == value) return;
    listeners(value);
    stored = value;
}

}  // namespace

void UserData::Init() {
    const auto listen = [this](CommandId sub, auto handler) {
        Listen(this, SocketType_Login, MDM_GP_CUSTOM, sub, handler);
    };
    // The activity figure can come over the room connection as well as the hall's, and there under
    // two sub-commands. All three routes end in the same handler.
    Listen(this, SocketType_Room, MDM_GR_CUSTOM, SUB_S_QUEST_ActiveChanged, &UserData::OnPlayerActive);
    listen(SUB_S_QUEST_ActiveChanged, &UserData::OnPlayerActive);
    listen(SUB_GP_QUEST_ACTIVE_CHANGED, &UserData::OnPlayerActive);
    listen(SUB_GP_QUEST_GOLD_CHANGED, [this](const CMD_Base_QuestGoldChanged& change) { SetUserScore(change.gold_); });
    listen(SUB_GP_QUEST_ITEM_CHANGED,
           [this](const CMD_Base_QuestItemChanged& change) { SetUserDiamond(change.diamond_); });
    listen(SUB_GP_QUEST_UPDATE, &UserData::OnQuestData);
    listen(SUB_GP_SEARCH_PERSONAL_Respones, &UserData::OnChangeUserInfo);
    listen(SUB_GP_Purchase_VIPUpGrade_Server_Send, &UserData::OnVipUp);
    listen(SUB_GP_FirstPurchase_Server_Response,
           [this](const CMD_GP_FirstPurchase_Message& review) { isAudit = review.isFirstPurchaseFlag == 1; });
    listen(SUB_GP_GreenHand_Response, &UserData::OnGetGuideList);
    listen(SUB_GP_VIP_GetGamerVIP_Server_Response, &UserData::OnVipInfoBack);
    listen(SUB_GP_GamerShowRedPoint_Server_Response, &UserData::OnShowRedPoint);
}

// Assigns both records whole, so nothing of an earlier account survives in them, and raises no
// listener. m_loggedIn is set only once CustomUserData is filled; the setters that test it would
// otherwise write into a record about to be replaced.
void UserData::DBO_GP_LogonSuccessToTagGlobalUserData(const CMD_MB_LogonSuccess& logon) {
    GlobalUserData = {.dwUserID = logon.nIDUser,
                      .dwGameID = logon.nIDGame,
                      .szNickName = logon.arrcNickName.ToString(),
                      .szFaceUrl = logon.arrcHeadImage.ToString(),
                      .lUserScore = logon.nScore};
    wxNickName = GlobalUserData.szNickName;
    CustomUserData = Deserialize<CustomUserDataInfo>(logon.arrnDataCustom);
    // A starting value: OnChangeUserInfo replaces it with the figure from the player's details.
    nLevelCannon = CustomUserData.byCannonLevel;
    m_loggedIn = true;
    GameTime::RefreshTime(CustomUserData.dwCurTime);
    TCPClientMgr::Instance().SetUserId(logon.nIDUser);
    Log::Info("我的userID {} GameID {}", logon.nIDUser, logon.nIDGame);
}

void UserData::OnLoginSuccess() {
    UserInfoRequest();
    SendToHall(MDM_GP_CUSTOM, SUB_GP_FirstPurchase_Client_Request);
    SendToHall(MDM_GP_CUSTOM, SUB_GP_GreenHand_Request, CMD_GP_GreenHand_Message{.ll_GreenHand_Code = guideList});
}

// Blanks the data without telling the value listeners, and leaves every subscription in place for
// the next login. wxNickName and nLevelCannon keep their old values until the next logon
// overwrites them.
void UserData::Reset() {
    m_loggedIn = false;
    GlobalUserData = {};
    CustomUserData = {};
    userPassword.clear();
    QuestDic.clear();
    newTaskDic.clear();
    haveQuestData = false;
    // The character '0', not the zero that the array starts with, so the tutorial query of a later
    // login differs from the very first one.
    guideList.fill(u'0');
    isAudit = false;
    shopOpenWhat = ShopTab::Gold;
    isLogin_quest = true;
    isLoginNow = false;
    Check_Reset();
    TCPClientMgr::Instance().SetUserId(INVALID_USERID);
    // Raised after the account's data is blank, so a hook that looks here finds nobody logged in.
    FeatureHooks::Instance().OnLogout();
    ConfigManager::Clear();
}

void UserData::UserInfoRequest() {
    SendToHall(MDM_GP_CUSTOM, SUB_GP_SEARCH_PERSONAL_Request, CMD_GP_SEARCH_PERSONALMESSAGE_request{}, Hint::No);
}

void UserData::RequestVipInfo() {
    SendToHall(MDM_GP_CUSTOM, SUB_GP_VIP_GetGamerVIP_Client_Request, {}, Hint::No);
}

void UserData::RepuestShowRedPoint() {
    SendToHall(MDM_GP_CUSTOM, SUB_GP_GamerShowRedPoint_Client_Request);
}

// Sends the whole array, not one step, so the caller must have marked the step in guideList first.
void UserData::UpdataGuideList() {
    SendToHall(MDM_GP_CUSTOM, SUB_GP_GreenHand_Update, CMD_GP_GreenHand_Message{.ll_GreenHand_Code = guideList});
}

int64_t UserData::Gold() const {
    return AddMoney(GlobalUserData.lUserScore, m_addGold);
}

int64_t UserData::Diamond() const {
    return AddMoney(CustomUserData.llDiamondCount, m_addDiamond);
}

void UserData::SetUserScore(int64_t gold) {
    StoreAndTell(GlobalUserData.lUserScore, gold, OnScoreChange);
}

// Goes through SetUserScore, so an amount of 0 is silent. With 1000 stored, -200 stores 800 and
// tells 800; the server's next total replaces the result.
void UserData::AddScore(int64_t amount) {
    SetUserScore(AddMoney(GlobalUserData.lUserScore, amount));
}

void UserData::SetUserDiamond(int64_t diamonds) {
    if (m_loggedIn) StoreAndTell(CustomUserData.llDiamondCount, diamonds, SetUserDiamondCount);
}

void UserData::AddDiamind(int64_t amount) {
    SetUserDiamond(AddMoney(CustomUserData.llDiamondCount, amount));
}

// The credit is kept apart from lUserScore so that a server total cannot wipe it out. With 1000
// stored, a credit of 50 tells 1050; if the server then states 900, Gold() gives 950. Unlike the
// setters, this tells the listeners even when nothing changed.
void UserData::Check_AddGold(int64_t amount) {
    m_addGold = AddMoney(m_addGold, amount);
    OnScoreChange(Gold());
}

void UserData::Check_AddDiamond(int64_t amount) {
    m_addDiamond = AddMoney(m_addDiamond, amount);
    SetUserDiamondCount(Diamond());
}

void UserData::Check_Reset() {
    m_addGold = 0;
    m_addDiamond = 0;
}

void UserData::SetUserName(const std::string& nickName) {
    StoreAndTell(GlobalUserData.szNickName, nickName, OnNameChange);
}

void UserData::SetNameCard(int32_t cards) {
    if (m_loggedIn) StoreAndTell(CustomUserData.cbRenameCard, cards, OnChangeNameCard);
}

void UserData::SetUserExp(int64_t experience) {
    if (m_loggedIn) StoreAndTell(CustomUserData.llFishExp, experience, OnExpChange);
}

// Has no listeners and leaves nLevelCannon as it is; the two are separate figures after logon.
void UserData::SetByCannonLevel(uint8_t level) {
    if (m_loggedIn) CustomUserData.byCannonLevel = level;
}

void UserData::SetFirstPayBtn(uint8_t done) {
    if (m_loggedIn) TellAndStore(CustomUserData.bIsFirstPurchase, done, SetFirstPay);
}

void UserData::SetCertificationBtn(uint8_t done) {
    if (m_loggedIn) TellAndStore(CustomUserData.bBindingId, done, SetCertification);
}

// Returns a copy, so the caller holds no pointer into CustomUserData, which a logon or Reset
// overwrites.
SignConfigItem UserData::GetSignConfig(int index) const {
    const SignConfigItem* row = At(CustomUserData.SignConfigData.AllSignConfigItem, index);
    return row ? *row : SignConfigItem{};
}

int UserData::GetVipDoube(int index) const {
    const int32_t* multiple = At(CustomUserData.SignConfigData.AllVipMultipleData, index);
    return multiple ? *multiple : 0;
}

// Merges the report into QuestDic: quests that it does not mention stay as they were.
void UserData::OnQuestDataUpdate(const CMD_Base_QuestUpdate& report) {
    for (const stLoginMsgQuestInfo& quest : report.quests_) {
        const int id = quest.quest_id_;
        // Must be read before the new record is stored. The separate test tells a new quest (-1)
        // from a held one whose state is kQS_Invalid.
        const int previous = QuestDic.contains(id) ? GetQuestDicState(id) : kNoPreviousState;
        QuestDic[id] = quest;
        // QuestAwardAllGet looks in QuestDic, so the record has to be stored by now. emplace keeps
        // an entry that is already there: newTaskDic holds the quest as first reported, while
        // QuestDic has the latest.
        if (id >= kQID_TutorialMin && id <= kLastNewPlayerTask && !QuestAwardAllGet(id)) newTaskDic.emplace(id, quest);
        // Raised for each quest in the report, even if its state is the same. Quests later in the
        // report are not stored yet.
        OnQuestStateUpdate(id, previous, quest.state_);
    }
}

int UserData::GetQuestDicState(int questId) const {
    return QuestDic.contains(questId) ? QuestDic.at(questId).state_ : kQS_Invalid;
}

int64_t UserData::GetQusetScc(int questId) const {
    return QuestDic.contains(questId) ? QuestDic.at(questId).scc_ : 0;
}

// A finished quest counts as collected when its award table is empty or its awards list is as long
// as the table: with 3 items, 2 awards give false and 3 give true. Reading with at() cannot fail,
// since a quest that is not held never has the state kQS_Done.
bool UserData::QuestAwardAllGet(int questId) const {
    if (GetQuestDicState(questId) != kQS_Done) return false;
    const size_t items = QuestAwardData::ItemsOfQuest(questId).size();
    return items == 0 || QuestDic.at(questId).GetAwardsList().size() == items;
}

// Only the first box that is not fully collected decides. If box one is collected, box two
// unfinished and box three done, the answer is false.
bool UserData::GetTaskRedPointShow() const {
    for (int box = kQID_BoxMin; box <= kQID_BoxMax; ++box) {
        if (!QuestAwardAllGet(box)) return GetQuestDicState(box) == kQS_Done;
    }
    return false;
}

void UserData::OnPlayerActive(const CMD_Base_QuestActiveChanged& change) {
    if (m_loggedIn) CustomUserData.active_ = change.active_;
}

// The flag rises after the listeners have run, so during the first report they still see false.
// Calling OnQuestDataUpdate directly leaves it alone.
void UserData::OnQuestData(const CMD_Base_QuestUpdate& report) {
    OnQuestDataUpdate(report);
    haveQuestData = true;
}

// An answer that arrives after logout is dropped whole. The test is needed here because
// SetUserScore has none of its own and would store the gold.
void UserData::OnChangeUserInfo(const CMD_GP_SEARCH_PERSONALMESSAGE_return& details) {
    if (!m_loggedIn) return;
    SetUserScore(details.lUserScore);
    SetNameCard(details.cbRenameCard);
    SetUserExp(details.llFishExp);
    CustomUserData.llExperienceDown = details.llExperienceDown;
    CustomUserData.llExperienceUp = details.llExperienceUp;
    nLevelCannon = details.nLevelCannon;
    // Comes last, so diamond listeners find the other details already refreshed.
    SetUserDiamond(details.lDiamondCount);
}

// The level is stored in any case, but VIPData and the listeners change only with the grade: 3 to
// 3 is silent, 3 to 4 tells 4. VIPData is set first so that listeners can read it.
void UserData::OnVipUp(const CMD_GP_PurchaseVIPGrade_Message& upgrade) {
    if (!m_loggedIn) return;
    CustomUserData.nVIPLevel = upgrade.n_NowGrade;
    if (upgrade.n_LastGrade == upgrade.n_NowGrade) return;
    VIPData = upgrade;
    OnVipChange(GradeType::VIP, upgrade.n_NowGrade);
}

void UserData::OnGetGuideList(const CMD_GP_GreenHand_Message& progress) {
    for (size_t step = 0; step < guideList.size(); ++step) {
        // Anything but '1' becomes '0', a zero character included, so the array holds only these
        // two from here on.
        guideList[step] = progress.ll_GreenHand_Code[step] == u'1' ? u'1' : u'0';
    }
    OnGuideList();
}

// The answer is kept and passed on even without a login; only the level in CustomUserData depends
// on it. OnVipChange is not raised.
void UserData::OnVipInfoBack(const CMD_GP_VIP_GamerMessage& status) {
    cMD_GP_VIP_GamerMessage = status;
    if (m_loggedIn) CustomUserData.nVIPLevel = status.nGame_GetVIP;
    vipBack(status);
}

void UserData::OnShowRedPoint(const CMD_GP_ShowRedPoint_Message& points) {
    // Stored first, because readBack carries no argument and its listeners must read RedPonint.
    RedPonint = points;
    readBack();
}

}  // namespace tidehall
