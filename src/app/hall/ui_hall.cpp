/*
 * Runs the lobby window and routes its buttons. OnCreate subscribes to UserData and FeatureHooks
 * and sets what is known by then, OnStart fills the player's card and plays the entrance, and
 * OnUpdate polls for state that can arrive late. The numbered click handlers turn a button into a
 * window: Open leaves the hall in place, while LeaveFor closes it once the new window exists.
 * Rooms and guild first pass HasCannon or HasRooms, which show their own refusal.
 */
#include "app/hall/ui_hall.h"

#include <fmt/core.h>

#include "app/account/user_data.h"
#include "app/boot/game_config.h"
#include "app/boot/game_mgr.h"
#include "app/feature_hooks.h"
#include "app/room/game_room.h"
#include "base/log.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/head_tool.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/window_mgr.h"
#include "net/protocol/game_kind.h"

namespace tidehall {
namespace {

// The values are the numbers that the template's buttons pass, so the order must match the row
// there. A name inserted in the middle would shift every later button to the wrong action.
enum class TopButton {
    Profile = 1,
    GoldShop,
    DiamondShop,
    FirstPay,
    MonthCard,
    VipRights,
    Share,
    LogOut,
    Certification,
    CertificationGift,
    LuckyDraw,
};
enum class BottomButton {
    ServicePanel = 1,
    Activities,
    Exchange,
    Mail,
    Tasks,
    Settings,
    SignIn,
    QuickStart,
    Contact,
    Feedback,
    RedeemCode,
};
enum class MiddleButton { ClassicRooms = 1, VipRooms, Rankings, Guild, SmallGames };

// Indexes into entrancePanels, whose order in the template must match. The lookups use at(), which
// throws if the list is too short.
enum Panel { kTopPanel, kBottomPanel, kMiddlePanel, kLeftPanel, kRightPanel };
// Indexes into readMarks, under the same rule.
enum Mark { kMonthCardMark, kMailMark, kTaskMark, kSignInMark, kNewcomerMark };

constexpr float kEntranceSeconds = 0.4f;
constexpr float kBarTravel = 150;
constexpr float kSideTravel = 140;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseOutSeconds = 0.2f;
constexpr float kPulseBackSeconds = 0.1f;
// Much shorter than one pulse, so that neighbouring buttons overlap.
constexpr float kPulseGap = 0.01f;

constexpr int kVipRoomMultiple = 1000;
constexpr int kGuildMultiple = 800;
constexpr const char* kBoxTitle = "提示";

void Open(std::string_view window) {
    WindowMgr::CreateUIByName(window);
}

void OpenActivities() {
    Open(UIResoucePath::UIQrnActivity);
    // GreetOnce also comes through here, so the flag is set by the greeting as well as by a click.
    GameMgr::Instance().UIQrnActivityIsBeClick = true;
}

// These two tell the player when the answer is no.
bool HasCannon(int multiple) {
    // nLevelCannon is a level, not a multiple, so it is converted before it is compared.
    if (CannonMultiple(UserData::Instance().nLevelCannon) >= multiple) return true;
    WindowMgr::ShowMessageBox(fmt::format("需要解锁{}倍炮！", multiple));
    return false;
}

bool HasRooms(const std::vector<RoomKey>& rooms) {
    if (rooms.empty()) WindowMgr::ShowMessageBox("未收到房间列表,无法进入");
    return !rooms.empty();
}

void AskToLogOut() {
    AudioMgr::PlayClose();
    WindowMgr::ShowMessageBox(
        "您确定退出游戏吗？",
        {.title = kBoxTitle, .confirm = {&GameMgr::Instance(), &GameMgr::LoginOut}, .showCancel = true});
}

void ShowServiceContacts() {
    const OperatorConfig& config = GameMgr::Instance().Config();
    // An empty setting becomes a placeholder, so that neither line of the message ends at its
    // colon.
    const auto orNone = [](const std::string& number) { return number.empty() ? "暂无" : number; };
    WindowMgr::ShowMessageBox(
        fmt::format("客服电话：{}\n\n客服QQ：{}", orNone(config.servicePhone), orNone(config.serviceQQ)),
        {.title = kBoxTitle, .confirm = {&GameMgr::Instance(), [] { Log::Info("确定"); }}});
}

// By the anchored position, so that a panel keeps to its edge when the window is resized on the way.
Tween Slide(const Handle<Node>& panel, Vec2 travel) {
    // The travel is added to the place where the panel stands, so the template decides where it
    // comes to rest: a top panel laid out at y = 150 ends at 0. A second call after the first has
    // finished would push it on by the same distance.
    return Tween::AnchoredMove(panel, panel->AnchoredPosition() + travel, kEntranceSeconds);
}

}  // namespace

DEFINE_COMPONENT(UIHall, UIBase, playerName_txt, playerVip, playerHead_Img, playerExp, seriverImage_Img, seriverInfo,
                 entrancePanels, readMarks, animator, certification_Btn, smaleBtn, firstPay_Btn, shar_Btn,
                 monthCard_Btn, ticket_btn, btn_shengdan, OnClickTopBtn, OnClickDowmBtn, OnClickMidBtn, ShowShengDan,
                 ShowRules)

void UIHall::OnCreate() {
    UserData& user = UserData::Instance();
    FeatureHooks& hooks = FeatureHooks::Instance();
    hooks.OnActivityStateChange.Add(this, &UIHall::OnActivityStateChange);
    user.readBack.Add(this, &UIHall::ReadBack);
    user.OnNameChange.Add(this, &UIHall::OnNameChange);
    user.SetCertification.Add(this, &UIHall::OnCheckCertificationInfo);
    user.SetFirstPay.Add(this, &UIHall::OnCheckFirstPayInfo);

    // The marks are cleared before the request for red points goes out. In the opposite order, an
    // answer that came at once would be wiped out again.
    for (const Handle<Node>& mark : readMarks) mark->SetActive(false);
    user.RepuestShowRedPoint();
    GameConfig::SetConfig(GameConfig::Hall);
    smaleBtn->SetActive(user.CustomUserData.HundredGameSwitchInfo.bHundredGameSwitch == 1);
    // OnActivityStateChange is raised only when a state flips, so an activity that opened before
    // this window existed must be read here.
    btn_shengdan->SetActive(hooks.IsActivityOpen(FeatureHooks::kShengDanActivity));
}

void UIHall::OnStart() {
    ShowOffers();
    // InitHall does not wait for this request; it shows what UserData already holds.
    UserData::Instance().UserInfoRequest();
    InitHall();
    PlayEntrance();
}

void UIHall::OnUpdate() {
    // The first hall of a login opens before the server has said whether this is review mode.
    if (m_inReview != UserData::Instance().isAudit) ShowOffers();
    // Polled every frame because the quests may arrive after the hall has opened. Once the
    // greeting is done, the call returns at its first check.
    GreetOnce();
}

void UIHall::ShowOffers() {
    const UserData& user = UserData::Instance();
    // Remembering the mode that was shown keeps OnUpdate from calling this again until isAudit
    // changes.
    m_inReview = user.isAudit;
    for (const Handle<Node>& offer : {shar_Btn, monthCard_Btn, ticket_btn}) offer->SetActive(!m_inReview);
    // The first-purchase button depends on the purchase as well as on the mode, so its own handler
    // decides.
    OnCheckFirstPayInfo(user.CustomUserData.bIsFirstPurchase);
}

// The window that greets each login waits for the quests, since it shows some of them.
void UIHall::GreetOnce() {
    UserData& user = UserData::Instance();
    if (!user.haveQuestData || !user.isLogin_quest) return;
    // Cleared before a window opens. The flag lives in UserData and not in the hall, so a hall
    // opened later in the same login does not greet again.
    user.isLogin_quest = false;
    // A player who has not signed in gets the sign-in window and nothing more; isLoginNow is set
    // only on the other path.
    if (user.CustomUserData.IsSignIn == 0) return Open(UIResoucePath::UICheck);
    OpenActivities();
    user.isLoginNow = true;
}

void UIHall::InitHall() {
    const UserData& user = UserData::Instance();
    const CustomUserDataInfo& custom = user.CustomUserData;
    OnNameChange(user.GlobalUserData.szNickName);
    playerVip->SetNumber(user.VipLevel());
    playerExp->SetProgress(static_cast<double>(custom.llFishExp), static_cast<double>(custom.llExperienceDown));
    HeadTool::Show(playerHead_Img, user.GlobalUserData.szFaceUrl);
    OnCheckCertificationInfo(custom.bBindingId);
}

// All five panels move at once for 0.4 seconds. The bottom panel's end starts the pulses, and the
// right panel's end announces that the hall is shown.
void UIHall::PlayEntrance() {
    Slide(entrancePanels.at(kTopPanel), {0, -kBarTravel});
    Slide(entrancePanels.at(kBottomPanel), {0, kBarTravel}).OnComplete({this, [this] {
                                                                            StartRoutine(PulseButtons());
                                                                        }});
    // The middle panel belongs to no edge, so it is scaled to full size in place.
    Tween::Scale(entrancePanels.at(kMiddlePanel), 1, kEntranceSeconds);
    Slide(entrancePanels.at(kLeftPanel), {kSideTravel, 0});
    Slide(entrancePanels.at(kRightPanel), {-kSideTravel, 0}).OnComplete({this, [] {
                                                                             // Raised after the entrance of each hall window, not
                                                                             // once per login, so listeners must expect it
                                                                             // repeatedly.
                                                                             FeatureHooks::Instance().OnHallShown();
                                                                         }});
}

Routine UIHall::PulseButtons() {
    for (const Handle<Node>& button : animator) {
        Tween::Scale(button, kPulseScale, kPulseOutSeconds);
        Tween::Scale(button, 1, kPulseBackSeconds).SetDelay(kPulseOutSeconds);
        // A pulse takes 0.3 seconds, but the next button starts after about 0.01, so the pulses
        // run along the row as a wave. Waiting for each to finish would take three seconds for ten
        // buttons.
        co_await Seconds(kPulseGap);
    }
}

void UIHall::ReadBack() {
    const UserData& user = UserData::Instance();
    // A value of 1 means that nothing is left to do, so every other value lights the mark. The
    // task mark is the exception: UserData works it out.
    readMarks.at(kMonthCardMark)->SetActive(user.RedPonint.isMonthGiftComplete != 1);
    readMarks.at(kMailMark)->SetActive(user.RedPonint.isMailReadComplete != 1);
    readMarks.at(kTaskMark)->SetActive(user.GetTaskRedPointShow());
    readMarks.at(kSignInMark)->SetActive(user.RedPonint.isSignInComplete != 1);
    readMarks.at(kNewcomerMark)->SetActive(user.RedPonint.isNewerGiftComplete != 1);
}

void UIHall::OnNameChange(const std::string& nickName) {
    playerName_txt->SetText(nickName);
}

void UIHall::OnCheckCertificationInfo(uint8_t certified) {
    certification_Btn->SetActive(certified == 0);
}

void UIHall::OnCheckFirstPayInfo(uint8_t purchased) {
    // The mode is checked here too, because SetFirstPay can call this at any time. Without the
    // check, a report of no purchase would bring the button back while isAudit is set.
    firstPay_Btn->SetActive(purchased == 0 && !UserData::Instance().isAudit);
}

void UIHall::OnActivityStateChange(int type, bool open) {
    // The event covers all timed activities, and the hall has a button to switch for this one
    // only.
    if (type == FeatureHooks::kShengDanActivity) btn_shengdan->SetActive(open);
}

void UIHall::OnClickTopBtn(int index) {
    AudioMgr::PlayClick();
    switch (const auto button = static_cast<TopButton>(index)) {
        case TopButton::Profile: return LeaveFor(UIResoucePath::UIPlayerInfo);
        case TopButton::GoldShop:
        case TopButton::DiamondShop:
            // The shop is opened by name and takes no argument, so the wanted tab is left in
            // UserData before the window is created.
            UserData::Instance().shopOpenWhat = button == TopButton::GoldShop ? ShopTab::Gold : ShopTab::Diamonds;
            return LeaveFor(UIResoucePath::UILShop);
        case TopButton::FirstPay: return Open(UIResoucePath::UIFirstPay);
        case TopButton::MonthCard: return Open(UIResoucePath::UIMonthCard);
        case TopButton::VipRights: return LeaveFor(UIResoucePath::UIVIPTeQuan);
        case TopButton::Share: return Open(UIResoucePath::UIShare);
        case TopButton::LogOut: return AskToLogOut();
        case TopButton::Certification:
        // Two buttons of the row lead to the same window.
        case TopButton::CertificationGift: return LeaveFor(UIResoucePath::UICertification);
        case TopButton::LuckyDraw:
            AudioMgr::PlayBack(AudioConfig::Luck_BackMusic);
            return LeaveFor(UIResoucePath::UILuckyLottor);
    }
}

void UIHall::OnClickDowmBtn(int index) {
    AudioMgr::PlayClick();
    switch (static_cast<BottomButton>(index)) {
        case BottomButton::ServicePanel: return ToggleServicePanel();
        case BottomButton::Activities: return OpenActivities();
        case BottomButton::Exchange: return LeaveFor(UIResoucePath::UITicketStore);
        case BottomButton::Mail: return LeaveFor(UIResoucePath::UILEmail);
        case BottomButton::Tasks: return LeaveFor(UIResoucePath::UITask);
        case BottomButton::Settings: return LeaveFor(UIResoucePath::UISet);
        // The hall stays open here, so it must hide the mark itself. The next ReadBack lights it
        // again if isSignInComplete is still not 1.
        case BottomButton::SignIn: Open(UIResoucePath::UICheck); return readMarks.at(kSignInMark)->SetActive(false);
        case BottomButton::QuickStart: return GameRoom::Instance().QuickFishGame();
        case BottomButton::Contact: return ShowServiceContacts();
        case BottomButton::Feedback: return LeaveFor(UIResoucePath::UIFeedback);
        case BottomButton::RedeemCode: return LeaveFor(UIResoucePath::UIDuiHuanM);
    }
}

// Unlike the other two rows, this one has no common click sound, because three of its buttons play
// their own.
void UIHall::OnClickMidBtn(int index) {
    switch (static_cast<MiddleButton>(index)) {
        case MiddleButton::ClassicRooms: AudioMgr::Play(AudioConfig::JingDian_button); return GoNormalGame();
        case MiddleButton::VipRooms: AudioMgr::Play(AudioConfig::VipFang_button); return GoVipGame();
        case MiddleButton::Rankings: AudioMgr::Play(AudioConfig::Rank_button); return LeaveFor("Rank/UIRank");
        case MiddleButton::Guild: AudioMgr::PlayClick(); return GoUnion();
        case MiddleButton::SmallGames: AudioMgr::PlayClick(); return LeaveFor(UIResoucePath::UISmalGame);
    }
}

void UIHall::ShowShengDan() {
    AudioMgr::PlayClick();
    Open("ShengDan/UIShengDan");
}

void UIHall::ShowRules() {
    AudioMgr::PlayClick();
    Open("UIRual");
}

void UIHall::GoNormalGame() {
    if (HasRooms(FishGameList::Instance().GetNormalRoom())) LeaveFor("UINormalGame");
}

void UIHall::GoVipGame() {
    // The cannon is checked first and the room list only if it passes, so a player who fails both
    // sees one message instead of two.
    if (HasCannon(kVipRoomMultiple) && HasRooms(FishGameList::Instance().GetVipRoom())) LeaveFor("UIVipGame");
}

void UIHall::GoUnion() {
    if (HasCannon(kGuildMultiple)) LeaveFor(UIResoucePath::UIUnion);
}

void UIHall::ToggleServicePanel() {
    // The panel's own active flag is the only record of its state, and the button's picture is
    // chosen from the same value, so the two change together.
    const bool open = !seriverInfo->IsActiveSelf();
    seriverInfo->SetActive(open);
    SpriteMgr::Set(seriverImage_Img, UIResoucePath::HallUI + (open ? "button_liste1" : "button_list1"));
}

// A window that fails to open would never bring the hall back, so the hall then stays.
void UIHall::LeaveFor(std::string_view window) {
    if (WindowMgr::CreateUIByName(window)) Close();
}

}  // namespace tidehall
