// The manager of a hundred-player table: its players, banker, queue, seats and bets. The server starts every phase.
// Niuniu and the car race add their own records and the end of the round.
#pragma once

#include <span>

#include "games/hundred/common/bet_refusal.h"
#include "games/hundred/common/mini_niu_niu_player.h"
#include "games/hundred/common/round_bets.h"
#include "games/table/banker_queue.h"
#include "games/table/betting_game.h"
#include "net/protocol/games/hundred.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {

class HundredView;
struct CMD_GF_GameStatus;

struct HundredRules {
    const char* window;
    const char* music;
    int areaCount;
    // The wire's number for the first area.
    int firstArea;
    std::span<const int64_t> chips;
    // A chip can be used while the free gold is this many times its value.
    int chipCover;
    std::span<const BetRefusal> refusals;
    // The car race logs each bet as area/amount before it goes out; niuniu sends them without a word.
    bool logsBets = false;
};

class HundredGame : public BettingGame {
public:
    // What the client knows of the table during one visit.
    struct Table {
        // In order of arrival.
        std::vector<Handle<MiniNiuNiuPlayer>> players;
        Handle<MiniNiuNiuPlayer> myPlayer, banker;
        // Below 0 until it is known.
        int64_t bankerRounds = -1;
        bool isEnableSysBanker = false;
        BankerQueue queue;
        RoundBets bets;

        bool IsOwnBank() const { return banker && banker == myPlayer; }
    };

    std::unique_ptr<PlayerBase> CreatPlayer() override;
    void RegisterRequest() override;
    void AddPlayer(PlayerBase& player) override;
    void RemovePlayer(PlayerBase& player) override;
    void OnInitGamePlayersOver() override;
    void CloseGame() override;

    const HundredRules& Rules() const { return m_rules; }
    const Table& GetTable() const { return m_table; }
    // Whether the own gold, less this round's bets, covers the chip.
    bool CanAfford(int64_t chip) const;

    // Requests. Nothing changes until the server answers. Areas count from 0.
    void PlaceJetton(int area, int64_t chip) const;
    void RepeatJetton() const;
    void Qiangbanker() const;
    void CancelBanker() const;

protected:
    struct Bet {
        uint16_t chair;
        uint8_t wireArea;
        int64_t amount;
        uint16_t delayMs;
    };

    explicit HundredGame(const HundredRules& rules) : BettingGame(rules.music, Hint::No), m_rules(rules) {}

    // For a handler that needs the window and the own player: it is not called without them.
    template <class T, class Record>
    void ListenAtTable(CommandId main, CommandId sub, void (T::*handler)(const Record&)) {
        Listen(this, SocketType_Room, main, sub, [this, handler](const Record& record) {
            if (IsAtTable()) (static_cast<T*>(this)->*handler)(record);
        });
    }

    // `status` is a GAME_SCENE_ value, and says which record the payload is.
    virtual void OnStatusReturn(uint8_t status, ByteView payload) = 0;
    virtual void OnChangeUserScore(const CMD_GR_UserScore& push);
    virtual void OnNewBanker() {}

    Handle<MiniNiuNiuPlayer> PlayerAt(uint16_t chair) const;
    // False, and nothing changes, when nobody is known in that chair.
    bool TakeBanker(uint16_t chair, int rounds);
    void OnQiangBanker(uint32_t userId);
    void OnPlaceJetton(const Bet& bet);
    // Also drops the bets that are still waiting to be shown.
    void ClearBets();
    void TakeSums(std::span<const int64_t> all, std::span<const int64_t> own);

    Table m_table;
    Handle<HundredView> m_view;

private:
    bool IsAtTable() const { return m_view && m_table.myPlayer; }
    Handle<MiniNiuNiuPlayer> PlayerById(uint32_t userId) const;

    void OnGameStateBack(const CMD_GF_GameStatus& status);
    void OnChangeBanker(const hundred::CMD_S_ChangeBanker& change);
    void OnCancelBanker(const hundred::CMD_S_CancelBanker& cancel);
    void OnPlaceJettonFai(const hundred::CMD_S_PlaceJettonFail& failure);
    void OnUpdateOccupySeat(const hundred::CMD_S_UpdateOccupySeat& update);
    void OnOccupySeat_result(const hundred::CMD_S_OccupySeat_result& result);

    void SendJetton(const hundred::CMD_C_PlaceJetton& bet) const;
    void SumBet(int area, int64_t amount, bool isOwn);
    void FlyChips(int place, int area, int64_t amount, float delay);

    const HundredRules& m_rules;
    uint8_t m_gameState = hundred::GAME_SCENE_FREE;
    Owner m_delayedBets;
};

}  // namespace tidehall
