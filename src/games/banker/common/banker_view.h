// What the windows of pai-gow and ten-and-a-half share: the own and the banker's plate, seats, clock, coins, the
// banker button, the menu and the player list.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "framework/windows/ui_base.h"
#include "games/banker/common/banker_game.h"
#include "games/table/banker_queue.h"
#include "net/protocol/games/hundred.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {

class BankerChair;
class BankerResult;
class Button;
class Countdown;
class FadeGroup;
class Image;
class ListView;
class Text;
class UIMnniGoldlistView;

// Empty, and not logged, for a picture that the archives lack: its name comes from the wire.
Sprite GetAssetsSprite(const std::string& path);

class BankerView : public UIBase {
    COMPONENT(BankerView)

public:
    static constexpr std::array<int64_t, 7> moneyNum = {100, 1000, 10'000, 100'000, 1'000'000, 5'000'000, 10'000'000};
    static constexpr const char* kNoBanker = "无人坐庄";
    static constexpr const char* kSystemBanker = "系统坐庄";

    // With the status and the scene record that the server sent on entry.
    void Open(BankerGame& game, uint8_t status, ByteView scene);

protected:
    // Shows the state of play, and starts listening to the game's messages.
    virtual void InitHall(uint8_t status, ByteView scene) = 0;
    virtual void ShowQueueToast(std::string_view text) = 0;

    template <class View, class Handler>
    static void ListenAtTable(View* view, CommandId sub, Handler handler) {
        Listen(view, SocketType_Room, MDM_GF_GAME, sub, handler);
    }
    // For the requests that carry no record.
    static void SendBare(CommandId sub);

    static int64_t OwnGold();
    void ShowOwnGold(int64_t gold);
    bool IsOwnChair(uint16_t chair) const;
    Handle<BankerPlayer> PlayerAt(uint16_t chair) const { return m_game->GetPlayerByChairID(chair); }
    Handle<BankerPlayer> My() const { return m_game->My(); }

    // --- The banker. Without a player the plate says that nobody, or the house, banks.

    void ShowBanker(const Handle<BankerPlayer>& banker, const char* vacancy = kNoBanker);
    // The plate says that nobody banks, but the last banker stays known.
    void ShowVacantBank();
    void ShowBankerGold(int64_t gold);
    void ShowBankerHead(bool show);
    void FadeInBankerHead();
    bool IsBankerChair(uint16_t chair) const { return m_bankerInfo && m_bankerInfo->ChairId() == chair; }

    // --- The queue

    // Whether the banker button steps down or leaves the queue, instead of applying.
    void SetQueued(bool queued);
    // Takes a chair off the list. One who waited ahead of the own player moves that player up; a sitting banker was
    // counted off when the term began. False for a chair that is not on the list.
    bool LeaveQueue(uint16_t chair);
    bool IsOwnChairListed() const;
    static void CountDown(int& count) { count = std::max(count - 1, 0); }

    // --- The round

    // The last seconds of betting tick.
    void SetCountDown(int seconds, bool isBetting);
    void AnnounceBetting();
    void FlyOwnBet(int area, int coins, int64_t amount);
    // From the chair's seat, or else from the list button.
    void FlyBet(uint16_t chair, int area, int coins, int64_t amount);
    std::optional<int> SeatOf(uint16_t chair) const;
    void OnZhanWei(const hundred::CMD_S_OccupySeat_result& result);
    void OnUpdateOccupyset(const hundred::CMD_S_UpdateOccupySeat& update);
    void CloseResult();
    void ExitGame();

    Handle<Node> m_chouMa;
    std::vector<Handle<Button>> m_chips;
    Handle<Text> m_rank, m_allBet, m_remainBet, m_contintBet;
    Handle<Countdown> m_clock;
    Handle<UIMnniGoldlistView> m_coins;

    Handle<BankerPlayer> m_bankerInfo;
    Handle<BankerResult> m_result;
    BankerQueue m_applyBankerList;
    int m_applyBankerCount = 0;
    // From 1; 0 when not queued.
    int m_applyPlayIndex = 0;
    bool m_isQueued = false;
    bool m_isCancelBanker = false;

private:
    void TickLastSeconds(int seconds);
    void UpZhuangBtn();
    void OnBankerHead();
    void ShowMenu(bool open);
    void ShowPlayers(bool show);
    void ShowSeats(const hundred::SeatChairs& chairs, bool clearsEmpty);

    Handle<Text> mm_Name, mm_Gold, e_Name, e_Gold;
    Handle<Image> mm_Head, e_Face;
    Handle<FadeGroup> e_Head;
    std::vector<Handle<BankerChair>> m_chairArray;
    Handle<Node> m_effectPos, m_tableBtn, m_playerTable, m_backBtns, m_menuClosed, m_applyFace, m_stepDownFace;
    Handle<ListView> m_dl;

    Handle<BankerGame> m_game;
    std::vector<uint16_t> m_seatChairs;
    Task m_lastSeconds;
    int m_ticksLeft = 0;
};

}  // namespace tidehall
