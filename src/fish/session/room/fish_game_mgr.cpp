/*
 * Runs a fish table from the first request until the user leaves. StartGame asks for the table's
 * state, and the answer reaches OnGameStatus, which builds the world the first time and resets it
 * afterwards, then restores bullets, fish and seats. m_chairs holds the seating, m_self the own
 * player, and the mirror is derived from the own chair. A player is shown once both a chair and a
 * record are there, whichever comes first. Shots and requests go out through the send methods near
 * the end.
 */
#include "fish/session/room/fish_game_mgr.h"

#include "app/boot/game_config.h"
#include "app/dialogs/ask.h"
#include "app/hall/ui_notice.h"
#include "app/loading/ui_load.h"
#include "app/room/game_room.h"
#include "base/checked.h"
#include "base/log.h"
#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "fish/session/input/game_cmd.h"
#include "fish/session/input/game_controller.h"
#include "fish/session/players/seat_rotation.h"
#include "fish/session/room/extra_handlers.h"
#include "fish/session/room/play_handlers.h"
#include "fish/session/room/prop_handlers.h"
#include "fish/session/room/room_restore.h"
#include "fish/session/scene/fish_scene_control.h"
#include "fish/session/scene/scene_const.h"
#include "fish/session/tables/const_config.h"
#include "fish/session/world/fish_game.h"
#include "fish/session/world/outcomes.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"
#include "net/transport/tcp_client_mgr.h"

namespace tidehall {
namespace {

// Opened with the world, beside the HUD and the marquee. They join the room's events by themselves.
constexpr const char* kWealthGodWindow = "UIWealthGod";
constexpr const char* kRedPackWindow = "UIredPack";

constexpr int kWelcomedVipLevel = 7;
constexpr int kWelcomeNoticeLevel = 3;
// All in seconds.
constexpr float kPropWait = 5;
constexpr float kSkillWait = 1;
constexpr float kDefaultLeaveGameLimit = 100;

// The body of the requests that have nothing to say.
constexpr uint8_t kZeroByte[] = {0};

void SendToGame(CommandId sub, const auto& content, Hint hint = Hint::Yes) {
    Send(SocketType_Room, MDM_GF_GAME, sub, content, hint);
}

Callback<> ExitGame() {
    return {&GameRoom::Instance(), &GameRoom::ExitGame};
}

void SetControlsActive(bool active) {
    // There may be no controller at this time, and then there is nothing to switch.
    if (const Handle<GameController> controller = GameController::Instance()) controller->SetActive(active);
}

// Every status empties the chairs, including the extra one that answers a retry, so the callback is kept for the next.
void SeatAtEveryStatus(GameBase& game, const Callback<>& seatPlayers) {
    const auto seat = [&game, seatPlayers] {
        // Signs up for the next status before seating the players of this one.
        SeatAtEveryStatus(game, seatPlayers);
        seatPlayers();
    };
    // Names the base explicitly: the override in FishGameMgr would send the game option again and
    // call back into this function.
    game.GameBase::StartGame({&game, seat});
}

}  // namespace

// Bundles the three listeners, so that they are created and dropped together and share one room.
struct FishGameMgr::Handlers {
    explicit Handlers(FishGameMgr& room) : play(room), props(room), extras(room) {}

    PlayHandlers play;
    PropHandlers props;
    ExtraHandlers extras;
};

FishGameMgr::FishGameMgr() = default;
// Placed after Handlers, because deleting m_handlers needs the complete type.
FishGameMgr::~FishGameMgr() = default;

// --- Starting

void FishGameMgr::RegisterRequest() {
    m_handlers = std::make_unique<Handlers>(*this);
    Listen(this, SocketType_Room, MDM_GF_GAME, SUB_S_GAME_CONFIG,
           [this](const CMD_S_GameConfig& config) { m_config = RoomConfig(config); });
    Listen(this, SocketType_Room, MDM_GR_CUSTOM, SUB_S_UpdateUserFishInfo, &FishGameMgr::OnFishInfoUpdate);
    Listen(this, SocketType_Room, MDM_GF_FRAME, SUB_GF_GAME_SCENE, &FishGameMgr::OnGameStatus);
    UILoad::OnLoadOver().Add(this, &FishGameMgr::OnLoadOver);
}

void FishGameMgr::UnRegisterRequest() {
    GameBase::UnRegisterRequest();
    m_handlers.reset();
    // This event belongs to the loading screen and not to the room socket, so it is taken off by
    // hand.
    UILoad::OnLoadOver().Remove(this);
}

void FishGameMgr::StartGame(Callback<> onStartOver) {
    SeatAtEveryStatus(*this, onStartOver);
    // With a world already there this is a restart: the windows and the world stay, and the next
    // status resets them.
    if (m_world) {
        OnRoomRestart();
    } else {
        WindowMgr::CloseAll();
        GameConfig::SetConfig(GameConfig::Fishing);
        UILoad::ShowLoad(LoadType::Game);
        // Remembered now because CloseGame picks its window by it at a time when RoomLevel() may
        // already give 0.
        m_isVipRoom = RoomLevel() > 1;
    }
    SendGameOption();
}

void FishGameMgr::SendGameOption() {
    const auto send = [] { Send(SocketType_Room, MDM_GF_FRAME, SUB_GF_GAME_OPTION, kGameOption, Hint::Yes); };
    AskWithRetry(kLongWait, {this, send}, ExitGame());
}

void FishGameMgr::OnGameStatus(const CMD_S_GameStatus& status) {
    // An answer that comes after the user has left must not build a world again.
    if (!GameRoom::Instance().IsInGame()) return;
    UINetLoading::EndLoading();
    if (m_world) {
        ResetGame();
    } else {
        CreatGame();
    }
    // Players are seated again in this step, so it has to come before RestoreSeats, which fills in
    // what the status says about them.
    OnStartGameOver();
    m_world->SyncBulletId(status.CurBulletID);
    RestoreFish(status, m_config, *m_world);
    RestoreSeats(status, *this);
}

void FishGameMgr::CreatGame() {
    m_mirror.reset();
    m_world = std::make_unique<FishGame>(RoomLevel(), this);
    m_outcomes = std::make_unique<Outcomes>(*m_world);
    // In this order, so that the marquee and the red packs are drawn over the wealth god's marks.
    WindowMgr::CreateUIByName(kWealthGodWindow);
    m_hud = WindowMgr::CreateUIByName<FishHud>("UIGame");
    m_notice = WindowMgr::CreateUIByName<UInotice>(UIResoucePath::UInotice);
    WindowMgr::CreateUIByName(kRedPackWindow);
    if (Settings::Instance().GetInt(GameCMD::kSetting, 0) == 1) WindowMgr::CreateUIByName("GameCMD");

    m_idleTimer.emplace().OnOver.Add(this, [] { WindowMgr::CreateUIByName("UIHintExit"); });
    RestartIdleTimer();
    m_wasAwayTooLong = false;
    // Starts the clock afresh; otherwise the first frame would count the time since the last table
    // as absence.
    m_lastFrameAt = Time::Real();
    m_leaveGameTime = ConstConfig::String2Float("LeaveGameLimit", kDefaultLeaveGameLimit);
    SetControlsActive(true);
}

void FishGameMgr::ResetGame() {
    // The chairs are emptied before the world, and the players of the new status are seated
    // afterwards.
    ForgetPlayers();
    m_world->ResetData();
    if (m_hud) m_hud->ResetData();
    OnRoomReset();
    AudioMgr::PlayBack(AudioConfig::GameMusic, 0, true);
}

void FishGameMgr::OnStartGameOver() {
    GameBase::OnStartGameOver();
    UILoad::QueikEnd(LoadType::Game);
    OnRoomStarted();
    SceneConst::Instance().SceneControl().ChangeToRandomBg(FishSceneControl::SceneBgType::First);
}

void FishGameMgr::OnLoadOver(LoadType type) {
    // Loading can end before the status has come; without a world no music starts here.
    if (type == LoadType::Game && m_world) AudioMgr::PlayBack(AudioConfig::GameMusic);
}

// --- Running

void FishGameMgr::OnUpdate() {
    // After a long absence the world stands still and the box is not opened a second time;
    // CreatGame clears the flag.
    if (!m_world || m_wasAwayTooLong) return;
    const Input& input = Input::Instance();
    if (!input.Fingers().empty() || !input.Keystrokes().empty()) RestartIdleTimer();

    // Real time runs on while the app is in the background.
    m_wasAwayTooLong = Time::Real() - std::exchange(m_lastFrameAt, Time::Real()) > m_leaveGameTime;
    if (m_wasAwayTooLong) {
        WindowMgr::ShowMessageBox("长时间离线，请重新加入房间！", {.confirm = ExitGame()});
    } else {
        m_world->OnUpdate();
    }
}

void FishGameMgr::RestartIdleTimer() {
    if (m_idleTimer) m_idleTimer->SetTime(kHintTimes);
}

void FishGameMgr::OnStatrChangeTable() {
    // While this is set, SendHitFish and SendCatchSweepFish send nothing, so hits from the old
    // table are not reported to the new one.
    m_isChangeTable = true;
    SetControlsActive(false);
}

void FishGameMgr::OnStatrChangeTableOver() {
    m_isChangeTable = false;
    SetControlsActive(true);
}

int FishGameMgr::RoomLevel() const {
    // 0 means that no server is known; callers that divide by the level have to check for it.
    return curGS ? curGS->ServerConfig().nLevelRoom : 0;
}

// --- Leaving

void FishGameMgr::CloseGame() {
    GameBase::CloseGame();
    m_idleTimer.reset();
    ForgetPlayers();
    if (m_world) m_world->Clear();
    // Outcomes was built on the world and has to go before it.
    m_outcomes.reset();
    m_world.reset();
    m_config = {};
    m_activities.clear();
    m_isChangeTable = false;
    SetControlsActive(false);
    WindowMgr::CreateUIByName(m_isVipRoom ? "UIVipGame" : "UINormalGame");
}

void FishGameMgr::ForgetPlayers() {
    // The chairs are swapped for empty ones first, so code that runs during OnClear finds nobody
    // seated.
    for (const Handle<FishPlayer>& player : std::exchange(m_chairs, {})) {
        if (player) player->OnClear();
    }
    m_self = nullptr;
    // The next own seat may be on another side of the table, so the mirror has to be worked out
    // anew.
    m_mirror.reset();
}

// --- Seats

std::unique_ptr<PlayerBase> FishGameMgr::CreatPlayer() {
    return std::make_unique<FishPlayer>(*this);
}

void FishGameMgr::SetSelf(PlayerBase& player) {
    m_self = static_cast<FishPlayer&>(player);
}

void FishGameMgr::AddPlayer(PlayerBase& user) {
    auto& player = static_cast<FishPlayer&>(user);
    // Adding a user who already sits here changes nothing.
    if (GetPlayerById(player.Id())) return;
    Handle<FishPlayer>* chair = At(m_chairs, player.ChairId());
    if (!chair) return Log::Warning("a fish table has no chair {}", player.ChairId());
    // Whoever still holds the chair leaves properly first, HUD and controller included, before the
    // newcomer is entered.
    if (*chair) RemovePlayer(**chair);

    GameBase::AddPlayer(player);
    *chair = player;
    // Without a record the seat stays hidden until OnFishInfoUpdate brings one.
    if (player.HaveFishInfo()) ShowInGame(player, false);
}

void FishGameMgr::ShowInGame(FishPlayer& player, bool addAfterOpen) {
    if (m_hud) m_hud->OnGunEnter(player);
    // The own user is welcomed in either case. Others are welcomed when their record arrives after
    // they sat down, not when they were added with one, and from VIP level 7 on.
    if (m_notice && (player.IsSelf() || addAfterOpen) && player.GetVipLevel() >= kWelcomedVipLevel) {
        m_notice->AddContent(
            fmt::format("<color=#FFFFFF>欢迎 <color=#FFFF00>VIP{}</color> 玩家 <color=#FFFF00>{}</color> "
                        "驾临本房间，祝您游戏愉快！</color>",
                        player.GetVipLevel(), player.NickName()),
            kWelcomeNoticeLevel);
    }
    if (player.IsSelf()) GameController::Instance()->SetPlayer(&player);
}

void FishGameMgr::RemovePlayer(PlayerBase& user) {
    auto& player = static_cast<FishPlayer&>(user);
    GameBase::RemovePlayer(player);
    // Searches for the player rather than trusting the chair number, and stops if nobody at this
    // table matches.
    const auto chair = std::ranges::find(m_chairs, Handle(player));
    if (chair == m_chairs.end()) return;
    if (player.IsSelf()) GameController::Instance()->SetPlayer(nullptr);
    if (m_hud) m_hud->OnGunLeave(player);
    // The chair is cleared last, so that during this call the leaving player can still be found by
    // chair.
    OnPlayerLeave(player);
    *chair = nullptr;
}

void FishGameMgr::OnFishInfoUpdate(const CMD_S_UpdateUserFishInfo& update) {
    // Users of other tables keep their records too, for when they sit down here.
    auto* player = static_cast<FishPlayer*>(GameRoom::Instance().FindPlayer(update.nIDUser));
    // The order of the conditions matters: the record is updated for any known user, and the seat
    // is shown only on the first update of someone at this table. Later updates return false and
    // do not add the seat twice.
    if (player && player->UpdateFishInfo(update) && GetPlayerById(player->Id())) ShowInGame(*player, true);
}

FishPlayer* FishGameMgr::GetPlayerByChairId(int chair) const {
    // A chair number out of range, as a message may carry, gives null like an empty chair.
    return HasIndex(m_chairs, chair) ? m_chairs[chair].Get() : nullptr;
}

FishPlayer* FishGameMgr::GetPlayerById(uint32_t userId) const {
    for (const Handle<FishPlayer>& player : m_chairs) {
        if (player && player->Id() == userId) return player.Get();
    }
    return nullptr;
}

bool FishGameMgr::IsSelfByChairId(int chair) const {
    return m_self && m_self->ChairId() == chair;
}

SeatMirror FishGameMgr::Mirror() const {
    // Kept once the own chair is known. Until then nothing is mirrored and nothing is stored, so
    // the first call after SetSelf still gets the right answer.
    if (!m_mirror && m_self) m_mirror = MirrorFor(m_self->ChairId());
    return m_mirror.value_or(SeatMirror());
}

int FishGameMgr::SortChair(int chair) const {
    return PositionOfChair(chair, Mirror());
}

// --- Requests

void FishGameMgr::QuestSwitchCannon(uint8_t skin) {
    SendToGame(SUB_C_SWITCH_CANNON, CMD_C_SwitchCannon{.byType = skin});
}

void FishGameMgr::QuesyLevelUpCannon() {
    SendToGame(SUB_C_LEVELUP_CANNON, ByteView(kZeroByte));
}

void FishGameMgr::QuestUseProp(FishPropType prop, uint16_t count) {
    // The loading screen goes up before the request; its time limit takes it down if no answer
    // comes.
    UINetLoading::StartLoading(kPropWait);
    SendToGame(SUB_C_USE_PROP, CMD_C_UseProp{.eType = prop, .wCnt = count});
}

void FishGameMgr::QuestBuyProp(FishPropType prop, uint16_t count) {
    UINetLoading::StartLoading(kPropWait);
    SendToGame(SUB_C_BUY_PROP, CMD_C_BuyProp{.eType = prop, .wCnt = count});
}

void FishGameMgr::CS_UseSkill(FishSkill skill) {
    UINetLoading::StartLoading(kSkillWait);
    SendToGame(SUB_C_USE_SKILL, CMD_C_UseSkill{.Type = static_cast<int32_t>(skill)});
}

void FishGameMgr::GrabRedEnvelope() {
    Log::Info("发送抢的消息");
    Send(SocketType_Room, MDM_GR_CUSTOM, SUB_C_StarRedPack, ByteView(kZeroByte), Hint::Yes);
    Log::Info("发送成功");
}

void FishGameMgr::SendFire(int id, int lockFishId, float angle, int mulriple) {
    // A shot counts as activity, so auto fire without a touch keeps the idle hint away.
    RestartIdleTimer();
    const CMD_C_UserFire_3DRP shot{
        .bullet_id = static_cast<uint32_t>(id), .angle = angle, .bullet_mulriple = mulriple, .lock_fishid = lockFishId};
    SendToGame(SUB_C_USER_FIRE, shot, Hint::No);
}

void FishGameMgr::SendHitFish(const NetReport& net) {
    // Bullets of the other seats also hit fish in this world, but only the own ones are reported.
    if (m_isChangeTable || !IsSelfByChairId(net.shot.chairId)) return;
    CMD_C_CatchFish report{.chair_id = static_cast<uint16_t>(net.shot.chairId),
                           .bullet_kind = net.shot.type,
                           .bullet_id = static_cast<uint32_t>(net.shot.id),
                           .bullet_mulriple = net.shot.lv};
    // The record has room for MaxFishCount ids, so the ids beyond that are left out of the report.
    const std::span<const int> ids = net.fishIds.first(std::min<size_t>(net.fishIds.size(), MaxFishCount));
    report.catch_fish_id.assign(ids.begin(), ids.end());
    SendToGame(SUB_C_CATCH_FISH, report, Hint::No);
}

void FishGameMgr::SendCatchSweepFish(const CMD_C_CatchSweepFish& sweep) {
    if (!m_isChangeTable) SendToGame(SUB_C_CATCH_SWEEP_FISH, sweep);
}

// --- What the room has told

void FishGameMgr::SetActivityState(int id, bool on) {
    // insert and erase tell whether the set really changed, so switching on an activity that is
    // already on raises no event.
    if (on ? m_activities.insert(id).second : m_activities.erase(id) > 0) OnActivityStateChange(id, on);
}

int64_t FishGameMgr::PlayedTime() const {
    // The room sends the time now and then, and the seconds since are added here. If it was told
    // at 40 and is asked for at 70.5, 30 seconds are added, as the cast drops the fraction.
    return AddMoney(m_playedTime, static_cast<int64_t>(Time::Real() - m_playedTimeAt));
}

void FishGameMgr::SetPlayedTime(int64_t seconds) {
    m_playedTime = seconds;
    // Has to be stored together with the seconds, since PlayedTime counts on from this moment.
    m_playedTimeAt = Time::Real();
}

}  // namespace tidehall
