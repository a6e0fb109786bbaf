#include "games/hundred/niuniu/mini_niu_niu_game.h"

#include "base/checked.h"
#include "framework/audio/audio_config.h"
#include "games/hundred/niuniu/ui_mnin_game_niuniu.h"

namespace tidehall {

using namespace hundred;
using namespace niuniu;

namespace {

constexpr HundredRules kRules{
    .window = "Assets/MiniGame/MinGame_Niuniu/NiuNiu",
    .music = AudioConfig::NiuNiu_Background,
    .areaCount = AREA_COUNT,
    .firstArea = ID_TIAN_MEN,
    .chips = kChips,
    .chipCover = kCover,
    .refusals = kUsualRefusals,
};

}  // namespace

MiniNiuNiuGame::MiniNiuNiuGame() : MonoSingletion(kRules) {}

void MiniNiuNiuGame::RegisterRequest() {
    HundredGame::RegisterRequest();
    m_gameEndDataList.clear();
    ListenAtTable(MDM_GF_GAME, SUB_S_GAME_FREE, &MiniNiuNiuGame::OnGameFree);
    ListenAtTable(MDM_GF_GAME, SUB_S_GAME_START, &MiniNiuNiuGame::OnGameStart);
    ListenAtTable(MDM_GF_GAME, SUB_S_PLACE_JETTON, &MiniNiuNiuGame::OnBet);
    ListenAtTable(MDM_GF_GAME, SUB_S_GAME_END, &MiniNiuNiuGame::OnGameEnd);
    Listen(this, SocketType_Room, MDM_GF_GAME, SUB_S_APPLY_BANKER,
           [this](const CMD_S_ApplyBanker& apply) { OnQiangBanker(apply.dwApplyUserUserID); });
}

UIMninGameNiuniu& MiniNiuNiuGame::View() const {
    return *m_view.As<UIMninGameNiuniu>();
}

int64_t MiniNiuNiuGame::BankerCapacity() const {
    return m_table.banker ? m_table.banker->LScore() / kCover : 0;
}

void MiniNiuNiuGame::OnStatusReturn(uint8_t status, ByteView payload) {
    if (status == GAME_SCENE_FREE) {
        RebuildFree(Deserialize<CMD_S_StatusFree>(payload));
    } else {
        RebuildPlay(Deserialize<CMD_S_StatusPlay>(payload), status != GAME_SCENE_GAME_END);
    }
}

void MiniNiuNiuGame::RebuildFree(const CMD_S_StatusFree& scene) {
    TakeBanker(scene.wBankerUser, scene.cbBankerTime);
    ClearBets();
    View().SetJoinedFreeState(scene.cbTimeLeave);
}

// A round that is already being dealt is not shown.
void MiniNiuNiuGame::RebuildPlay(const CMD_S_StatusPlay& scene, bool isBetting) {
    View().SetPhase(isBetting ? EViewType::DownPour : EViewType::GameEnd, scene.cbTimeLeave);
    if (!TakeBanker(scene.wBankerUser, scene.cbBankerTime)) return;

    TakeSums(scene.lAllJettonScore, scene.lUserJettonScore);
    m_table.bets.total = scene.lAllJettonScore.back();
    m_table.bets.capacity = isBetting ? SubtractMoney(BankerCapacity(), scene.lUserJettonScore.back()) : 0;
    View().SetCenterData();
    View().ShowPledgeView(isBetting);
}

void MiniNiuNiuGame::OnGameFree(const CMD_S_GameFree& free) {
    ClearBets();
    View().SetFreeState(free.cbTimeLeave);
    View().GameRecord(m_gameEndDataList);
}

void MiniNiuNiuGame::OnGameStart(const CMD_S_GameStart& start) {
    ClearBets();
    m_table.bets.capacity = BankerCapacity();
    View().SetBettingState(start.cbTimeLeave, start.isContinuePlace != 0);
    View().SetCenterData();
}

void MiniNiuNiuGame::OnBet(const CMD_S_PlaceJetton& bet) {
    OnPlaceJetton({bet.wChairID, bet.cbJettonArea, bet.lJettonScore, bet.wDelay});
}

void MiniNiuNiuGame::OnGameEnd(const CMD_S_GameEnd& end) {
    m_gameEndDataList.insert(m_gameEndDataList.begin(), end.tagGameRecord);
    if (m_table.banker) m_table.bankerRounds = end.nBankerTime;
    View().SetEndState(end.cbTimeLeave);
    View().SendCards(end);
}

}  // namespace tidehall
