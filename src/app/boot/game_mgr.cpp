/*
 * Starts the game, drives it frame by frame and takes it back to the splash at logout. Start
 * passes the operator's settings on, subscribes to failures and purchases, and hooks Update to the
 * frame's beginning; from then on Update steps the network, the timers and the Back key. LoginOut
 * undoes what belongs to one player, while the wiring made by Start stays for the next one. The
 * share link and the share picture are separate services that windows call on demand.
 */
#include "app/boot/game_mgr.h"

#include <fmt/core.h>

#include "app/account/purchase.h"
#include "app/account/user_data.h"
#include "app/boot/game_config.h"
#include "app/boot/stored_keys.h"
#include "app/room/game_list.h"
#include "base/md5.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/platform/http.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_mgr.h"
#include "framework/time/timer.h"
#include "framework/utils/ui_tool.h"
#include "framework/utils/versions.h"
#include "framework/windows/window_mgr.h"
#include "net/transport/tcp_client_mgr.h"

namespace tidehall {
namespace {

constexpr const char* kSplash = "UIGameAdvice";
constexpr float kDefaultMusicVolume = 0.3f;
constexpr float kDefaultEffectVolume = 1;
// The server needs a moment to book a purchase.
constexpr int kFramesBeforeRefresh = 30;
constexpr float kCardStretchSeconds = 0.3f;

// Asks only while the login window or the hall is open; in other places the Back key does nothing
// here.
void AskToQuit() {
    if (!WindowMgr::GetUIByName("UILogin") && !WindowMgr::GetUIByName(UIResoucePath::UIHall)) return;
    WindowMgr::ShowMessageBox(
        "是否退出游戏", {.confirm = {&Screen::Instance(), &Screen::RequestQuit}, .showCancel = true, .key = "isback"});
}

}  // namespace

void GameMgr::Start(OperatorConfig config) {
    m_config = std::move(config);
    GameUtilsParameter::Instance().isAccountBtnShow = m_config.accountLogin;
    GameUtils::SetHotSeverURL(m_config.downloadUrl);
    m_config.network.InitIPConfig();
    TCPClientMgr::Instance().OnConnectFail.Add(
        this, [](const std::string& text, const std::string& key) { WindowMgr::ShowMessageBox(text, {.key = key}); });

    // These three must hear their messages from the first one on.
    UserData::Instance().RepuestInfo.Add(this, [this] { StartRoutine(this, RefreshAfterPurchase()); });
    // Called for the side effect alone: the first Instance() creates the object.
    Purchase::Instance();
    GameList::Instance();

    Screen::Instance().SetKeepAwake(true);
    ApplyStoredSettings();
    // Made first, so that it has read the frame's keys by the time of Update.
    Input::Instance();
    Scene::Instance().OnFrameBegin.Add(this, &GameMgr::Update);

    GameConfig::SetConfig(GameConfig::Hall);
    WindowMgr::CreateUIByName(kSplash);
}

// Writes back what it has just read, so that the keys exist after the first start: with nothing
// stored, 0.3, 1 and 1 are applied and saved.
void GameMgr::ApplyStoredSettings() {
    Settings& settings = Settings::Instance();
    const float music = settings.GetFloat(StoredKey::kMusicVolume, kDefaultMusicVolume);
    const float effects = settings.GetFloat(StoredKey::kEffectVolume, kDefaultEffectVolume);
    const int vibration = settings.GetInt(StoredKey::kVibration, 1);
    settings.SetFloat(StoredKey::kMusicVolume, music);
    settings.SetFloat(StoredKey::kEffectVolume, effects);
    settings.SetInt(StoredKey::kVibration, vibration);
    settings.Save();

    AudioMgr::SetVoice(AudioMgr::AudioType::back, music);
    AudioMgr::SetVoice(AudioMgr::AudioType::effect, effects);
    // Only 1 switches vibration on; any other stored number counts as off.
    ZhenDong = vibration == 1;
}

void GameMgr::Update() {
    TCPClientMgr::Instance().Update();
    Timer::Update();
    if (Input::Instance().WasReleased(Key::Back)) AskToQuit();
}

void GameMgr::LoginOut() {
    UserData::Instance().Reset();
    GameList::Instance().Clear();
    // A link request still under way belongs to the player who leaves. Its owner is renewed before
    // the link is cleared, so that a late answer does not fill it again.
    m_shareRequest.RenewLife();
    m_shareLink.clear();
    UIQrnActivityIsBeClick = false;

    GameUtilsParameter& parameters = GameUtilsParameter::Instance();
    parameters.autoLoginCancelBool = true;
    if (parameters.isAutoLoginTimeZero) {
        // An empty end time replaces the stored one, and is saved at once so that it also holds
        // after a restart.
        Settings::Instance().SetString(StoredKey::kAutoLoginEnd, "");
        Settings::Instance().Save();
    }

    AudioMgr::StopLayer(0);
    // Has to come before the splash is created, or the splash would be closed with the rest.
    WindowMgr::CloseAll();
    WindowMgr::CreateUIByName(kSplash);
}

// The wait is counted in frames, so its length follows the scene's rate: 30 frames are 0.75 s at
// the hall's 40 a second and 0.375 s at fishing's 80.
Routine GameMgr::RefreshAfterPurchase() {
    co_await Frames(kFramesBeforeRefresh);
    // The player may have logged out during the wait.
    if (UserData::Instance().IsLoggedIn()) UserData::Instance().UserInfoRequest();
}

// The signature is the MD5 digest of user id, key and milliseconds, joined without separators or
// padding: 12, "k" and 7 give "12k7". The address must carry the same id and milliseconds that
// were signed; the key itself is not sent.
void GameMgr::RepueseGetHttp() {
    if (m_config.shareUrl.empty()) return;
    const uint32_t userId = UserData::Instance().GlobalUserData.dwUserID;
    // Only the part below a second, 0 to 999: a time stamp ending in 5123 gives 123.
    const uint64_t milliseconds = UITool::GetTimeStampMS() % 1000;
    const std::string sign = Md5Hex(fmt::format("{}{}{}", userId, m_config.shareKey, milliseconds));
    const auto keepLink = [this](const HttpResponse& response) {
        const std::vector<std::string_view> items = Split(response.body, ',');
        // The link is the second item of a comma-separated answer: "1, abc" gives "abc", while
        // "abc" alone gives an empty link.
        m_shareLink = items.size() > 1 ? Trim(items[1]) : "";
    };
    Http::Instance().Get(fmt::format("{}?uid={}&t=0&tstr={}&sign={}", m_config.shareUrl, userId, milliseconds, sign),
                         {&m_shareRequest, keepLink});
}

bool GameMgr::SharePic(Image& card, const std::string& path) {
    Node& node = card.GetNode();
    // Copies the card's placement now, since FillParent below overwrites it and putBack runs only
    // later.
    const auto putBack = [&node, min = node.AnchorMin(), max = node.AnchorMax(), size = node.SizeDelta(),
                          position = node.AnchoredPosition()] {
        node.SetAnchors(min, max);
        node.SetSizeDelta(size);
        node.SetAnchoredPosition(position);
    };
    // A second call meanwhile finds the card stretched, and must not take that for its place.
    const bool isStretched = node.AnchorMin() == Vec2(0) && node.AnchorMax() == Vec2(1);
    // With a second call 0.1 s after the first, only the first one's putBack is scheduled, and it
    // still holds the true placement.
    if (!isStretched) Delay(kCardStretchSeconds, {&node, putBack});
    node.FillParent();
    return UITool::CaptureCamera(*WindowMgr::UICamera(), nullptr, {Vec2(0), Screen::Instance().Size()}, path) !=
           nullptr;
}

}  // namespace tidehall
