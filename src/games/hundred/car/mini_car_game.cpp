/*
 * Translates the server's round messages into calls on the window and keeps what must outlast a
 * phase: the winning slots so far and the own gain not yet paid in. A round runs free, start,
 * bets, end; the end message stores the gain and starts the light, and the next free message adds
 * the gain to the balance and redraws the history. A client that comes back mid-round gets a scene
 * instead, from which the state is rebuilt by phase.
 */
#include "games/hundred/car/mini_car_game.h"

#include "base/checked.h"
#include "base/log.h"
#include "framework/audio/audio_config.h"
#include "games/hundred/car/ui_mini_car_view.h"

namespace tidehall {

using namespace car;
using namespace hundred;

namespace {

constexpr size_t kRoundsKept = 20;

constexpr BetRefusal kRefusals[] = {
    {Fail_State, "非加注状态加注！", "非加注状态加注"}, {Fail_NotEnough, "金币不够！", "金币不够"},
    {Fail_Limit_P, "超过个人上限！", "超过个人上限"},   {Fail_Limit_A, "超过区域上限！", "超过区域上限"},
    {Fail_Banker, "庄家禁止加注！", "庄家禁止加注"},    {Fail_OffLineReturn, "玩家离线,回退积分！", "玩家离线"},
};

constexpr HundredRules kRules{
    .window = "Assets/MiniGame/MinGame_Car/MiniCar",
    .music = AudioConfig::BCBM_BackMusic,
    .areaCount = kAreaCount,
    .firstArea = 0,
    .chips = kChips,
    .chipCover = 1,
    .refusals = kRefusals,
    .logsBets = true,
};

}  // namespace

MiniCarGame::MiniCarGame() : MonoSingletion(kRules) {}

void MiniCarGame::RegisterRequest() {
    HundredGame::RegisterRequest();
    // A gain left from an earlier registration would otherwise be added to the balance by the
    // first free message.
    m_gameEndData.clear();
    m_unbooked = 0;
    ListenAtTable(MDM_GF_GAME, SUB_S_GAME_FREE, &MiniCarGame::OnGameFree);
    ListenAtTable(MDM_GF_GAME, SUB_S_GAME_START, &MiniCarGame::OnGameStart);
    ListenAtTable(MDM_GF_GAME, SUB_S_PLACE_JETTON, &MiniCarGame::OnBet);
    ListenAtTable(MDM_GF_GAME, SUB_S_GAME_END, &MiniCarGame::OnGameEnd);
    Listen(this, SocketType_Room, MDM_GF_GAME, SUB_S_APPLY_BANKER,
           [this](const CMD_S_ApplyBankers& apply) { OnQiangBanker(apply.dwApplyUserUserID); });
}

UIMiniCarView& MiniCarGame::View() const {
    return *m_view.As<UIMiniCarView>();
}

// The own gold follows the results, so that it does not give the winner away while the light is still running.
void MiniCarGame::OnChangeUserScore(const CMD_GR_UserScore& push) {
    if (push.dwUserID != m_table.myPlayer->Id()) HundredGame::OnChangeUserScore(push);
}

void MiniCarGame::OnNewBanker() {
    View().ShowNewBanker();
}

// A template because the free scene and the playing scene are separate types that share these
// field names. With the system as banker no player is looked up, and the result is false.
template <class Scene>
bool MiniCarGame::RebuildBank(const Scene& scene) {
    m_table.isEnableSysBanker = scene.bEnableSysBanker == 1;
    if (!m_table.isEnableSysBanker) return TakeBanker(scene.wBankerUser, scene.cbBankerTime);
    m_table.bankerRounds = scene.cbBankerTime;
    View().ShowBanker();
    return false;
}

void MiniCarGame::OnStatusReturn(uint8_t status, ByteView payload) {
    // A status other than free and game end is rebuilt as betting.
    if (status == GAME_SCENE_FREE) {
        Log::Info("断线 空闲");
        const auto scene = Deserialize<CMD_S_StatusFrees>(payload);
        RebuildBank(scene);
        View().SetFreeState(scene.cbTimeLeave);
    } else if (status == GAME_SCENE_GAME_END) {
        Log::Info("断线 结束");
        RebuildEnd(Deserialize<CMD_S_StatusPlays>(payload));
    } else {
        Log::Info("断线 其他");
        RebuildBetting(Deserialize<CMD_S_StatusPlays>(payload));
    }
}

// The sums so far are shown at once: the bets that follow add to them.
void MiniCarGame::RebuildBetting(const CMD_S_StatusPlays& scene) {
    View().SetPhase(EViewType::DownPour, scene.cbTimeLeave);
    TakeSums(scene.lAllJettonScore, scene.lUserJettonScor);
    View().SetCenterData();
    RebuildBank(scene);
    if (!m_table.isEnableSysBanker) Record(scene.cbTableCardArray);
    View().ShowPledgeView(true);
}

// The wheel does not run for a round that is already decided.
void MiniCarGame::RebuildEnd(const CMD_S_StatusPlays& scene) {
    View().SetPhase(EViewType::GameEnd, scene.cbTimeLeave);
    TakeSums(scene.lAllJettonScore, scene.lUserJettonScor);
    View().SetCenterData();
    if (RebuildBank(scene)) m_unbooked = scene.lEndUserReturnScore;
    View().ShowPledgeView(false);
}

void MiniCarGame::OnGameFree(const CMD_S_GameFrees& free) {
    ClearBets();
    // The exchange leaves zero behind, so a second free message in a row adds nothing.
    m_table.myPlayer->SetLScore(AddMoney(m_table.myPlayer->LScore(), std::exchange(m_unbooked, 0)));
    View().SetFreeState(free.cbTimeLeave);
    // Trimming comes after the drawing: with 21 results the window is given all 21, and the erase
    // then leaves the newest 20.
    View().UpdateGameData(m_gameEndData);
    // The oldest result is drawn once more, to slide out of sight.
    if (m_gameEndData.size() > kRoundsKept)
        m_gameEndData.erase(m_gameEndData.begin(), m_gameEndData.end() - kRoundsKept);
}

void MiniCarGame::OnGameStart(const CMD_S_GameStarts& start) {
    ClearBets();
    View().SetBettingState(start.cbTimeLeave, start.isContinuePlace != 0);
}

void MiniCarGame::OnBet(const CMD_S_PlaceJettons& bet) {
    OnPlaceJetton({bet.wChairID, bet.cbJettonArea, bet.lJettonScore, bet.wDelay});
}

void MiniCarGame::OnGameEnd(const CMD_S_GameEnds& end) {
    // Stored before the slot is checked, so that a round whose slot is refused shows no run but
    // still reaches the balance. A win of 500 with a jackpot of 200 is kept as 700.
    m_unbooked = AddMoney(end.lUserWinScore, end.lUserGetJackpot);
    if (m_table.banker) m_table.bankerRounds = end.nBankerTime;
    View().SetEndState(end.cbTimeLeave);
    if (!Record(end.cbTableCardArray)) return;
    View().SetGameEnd(end.cbTableCardArray,
                      {.banker = end.lBankerWinScore, .own = end.lUserWinScore, .jackpot = end.lUserGetJackpot});
}

bool MiniCarGame::Record(int slot) {
    // The window looks up recorded slots with at(), which throws outside the table, so a bad slot
    // must be stopped here before it enters the history.
    if (!HasIndex(resultTransition, slot)) {
        Log::Warning("The wheel has no slot {}", slot);
        return false;
    }
    m_gameEndData.push_back(slot);
    return true;
}

}  // namespace tidehall
