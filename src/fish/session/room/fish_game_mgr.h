// The manager of the fish room: it owns the world and the seats for the length of a stay, and speaks for the player.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>

#include "app/room/game_base.h"
#include "fish/session/players/fish_player.h"
#include "fish/session/room/fish_room_events.h"
#include "fish/session/room/room_config.h"
#include "fish/session/world/world_host.h"
#include "framework/core/mono_singletion.h"

namespace tidehall {

class FishGame;
class Outcomes;
class UInotice;
struct CMD_S_GameStatus;
enum class LoadType;

class FishGameMgr : public MonoSingletion<FishGameMgr, GameBase>, public FishRoomEvents, public WorldHost {
public:
    // The game time without a touch, key or shot after which the player is asked whether to stay.
    static constexpr float kHintTimes = 120;

    FishGameMgr();
    ~FishGameMgr() override;

    // --- The stay. Outside one, and for whoever is not seated, these give nothing.

    FishPlayer* My() const { return m_self.Get(); }
    FishGame* CurGame() const { return m_world.get(); }
    Outcomes* WorldOutcomes() const { return m_outcomes.get(); }
    Handle<FishHud> Hud() const override { return m_hud; }
    Handle<UInotice> Notice() const { return m_notice; }
    const RoomConfig& Config() const { return m_config; }
    // The price of a shot for each unit of its multiplier.
    int RoomLevel() const;

    FishPlayer* GetPlayerByChairId(int chair) const override;
    FishPlayer* GetPlayerById(uint32_t userId) const;
    bool IsSelfByChairId(int chair) const;
    SeatMirror Mirror() const override;
    // Where a chair is shown: 0 bottom left, 1 bottom right, 2 top right, 3 top left. -1 for a chair that no table has.
    int SortChair(int chair) const;

    // --- Requests

    void QuestSwitchCannon(uint8_t skin);
    void QuesyLevelUpCannon();
    void QuestUseProp(FishPropType prop, uint16_t count);
    void QuestBuyProp(FishPropType prop, uint16_t count);
    void CS_UseSkill(FishSkill skill);
    void GrabRedEnvelope();
    void SendFire(int id, int lockFishId, float angle, int mulriple);
    void SendHitFish(const NetReport& net) override;
    void SendCatchSweepFish(const CMD_C_CatchSweepFish& sweep) override;
    void SendSealSkill() override { CS_UseSkill(FishSkill::Seal); }

    // --- What the room has told

    bool ActivityState(int id) const { return m_activities.contains(id); }
    void SetActivityState(int id, bool on);
    // The seconds played, as last reported plus the real time since.
    int64_t PlayedTime() const;
    void SetPlayedTime(int64_t seconds);

    // The own player's last level-up.
    CMD_S_UsrLelUp UseData;

    // --- For GameRoom

    std::unique_ptr<PlayerBase> CreatPlayer() override;
    void RegisterRequest() override;
    void UnRegisterRequest() override;
    void SetSelf(PlayerBase& player) override;
    void AddPlayer(PlayerBase& player) override;
    void RemovePlayer(PlayerBase& player) override;
    void StartGame(Callback<> onStartOver) override;
    void OnStartGameOver() override;
    void CloseGame() override;
    void OnStatrChangeTable() override;
    void OnStatrChangeTableOver() override;

private:
    struct Handlers;

    void OnUpdate() override;

    void SendGameOption();
    void OnGameStatus(const CMD_S_GameStatus& status);
    void OnFishInfoUpdate(const CMD_S_UpdateUserFishInfo& update);
    void OnLoadOver(LoadType type);
    void CreatGame();
    void ResetGame();
    void ForgetPlayers();
    void ShowInGame(FishPlayer& player, bool addAfterOpen);
    void RestartIdleTimer();

    std::unique_ptr<Handlers> m_handlers;
    RoomConfig m_config;
    std::unique_ptr<FishGame> m_world;
    std::unique_ptr<Outcomes> m_outcomes;
    Handle<FishHud> m_hud;
    Handle<UInotice> m_notice;
    std::optional<Timer> m_idleTimer;

    std::array<Handle<FishPlayer>, GAME_PLAYER> m_chairs;
    Handle<FishPlayer> m_self;
    // Settled at its first use at each table.
    mutable std::optional<SeatMirror> m_mirror;

    bool m_isVipRoom = false;
    bool m_isChangeTable = false;
    double m_lastFrameAt = 0;
    float m_leaveGameTime = 0;
    bool m_wasAwayTooLong = false;

    std::set<int> m_activities;
    int64_t m_playedTime = 0;
    double m_playedTimeAt = 0;
};

}  // namespace tidehall
