#include "games/hundred/niuniu/ui_mnin_game_niuniu.h"

#include <fmt/core.h>

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"
#include "games/hundred/common/bet_area.h"
#include "games/hundred/common/chip_bar.h"
#include "games/hundred/common/ui_niuniu_window.h"
#include "games/hundred/niuniu/niuniu_cards.h"
#include "games/hundred/niuniu/niuniu_rules.h"
#include "games/table/smale_game_effect_control.h"

namespace tidehall {

using namespace niuniu;

namespace {

constexpr int kWarningSeconds = 3;
constexpr Vec2 kOwnEffectOffset{150, 50};
constexpr float kEffectTime = 1;

}  // namespace

DEFINE_COMPONENT(UIMninGameNiuniu, HundredView, m_cards, m_totalBet, m_openBet, m_gameRecordView, m_gameRecordViewList,
                 m_gameRecordText, ShowGameRecord)
DEFINE_COMPONENT(UINiuNiuRecordListData, ListRow, m_imageData)

void UIMninGameNiuniu::SetCenterData() {
    HundredView::SetCenterData();
    m_totalBet->SetNumber(ShownTotal(Table().bets.total));
    m_openBet->SetNumber(ShownTotal(Table().bets.capacity));
}

void UIMninGameNiuniu::ClearCenterData() {
    HundredView::ClearCenterData();
    m_totalBet->SetText("");
    m_openBet->SetText("");
}

void UIMninGameNiuniu::OnArea(int area) {
    if (Game().CanAfford(kChips.at(m_chipBar->Selected()))) {
        HundredView::OnArea(area);
    } else {
        WindowMgr::ShowMessageBox("金币不够了！", {.key = "bugou"});
    }
}

// The player list takes the history's place.
void UIMninGameNiuniu::OnPlayerList() {
    m_gameRecordView->SetActive(false);
    HundredView::OnPlayerList();
}

void UIMninGameNiuniu::ShowBanner(Banner banner) {
    m_windowCode->StartGameStateAnim(banner);
}

void UIMninGameNiuniu::OnBettingTick(int secondsLeft) {
    if (secondsLeft <= kWarningSeconds) AudioMgr::Play(AudioConfig::NiuNiu_Timeout);
}

void UIMninGameNiuniu::Celebrate(int place, int64_t amount, float) {
    const Vec2 offset = place == kOwnPlace ? kOwnEffectOffset : SmaleGameEffectControl::SeatOffset(place);
    SmaleGameEffectControl::PlayEffect(PlaceNode(place), amount, offset, {}, kEffectTime);
}

void UIMninGameNiuniu::SetJoinedFreeState(int seconds) {
    m_isJoining = true;
    SetFreeState(seconds);
    m_isJoining = false;
}

void UIMninGameNiuniu::ResetRound() {
    HundredView::ResetRound();
    m_cards->ResetCards(m_isJoining);
}

void UIMninGameNiuniu::SendCards(const CMD_S_GameEnd& end) {
    m_cards->ResetCards(true);
    StartRoutine(PlayRound(end.cbTableCardArray, KnownTypes(end.cbTableCardType),
                           {.banker = end.lBankerScore, .own = end.lUserScore}));
}

Routine UIMninGameNiuniu::PlayRound(Hands hands, HandTypes types, RoundResult result) {
    constexpr PayoutPace kPace{.collect = 1, .chipGap = 0.001f, .giveBack = 1, .withoutBanker = 1};

    co_await m_cards->SendCardsAnim();
    co_await m_cards->DrawCards(BANKER_INDEX, hands[BANKER_INDEX], types[BANKER_INDEX]);
    std::vector<int> winningAreas;
    for (int area = 0; area < AREA_COUNT; ++area) {
        if (AreaWins(types, area)) winningAreas.push_back(area);
        m_areas.at(area)->ShowWin(AreaWins(types, area));
        co_await m_cards->DrawCards(area + 1, hands[area + 1], types[area + 1]);
    }
    co_await Settle(winningAreas, kPace, result);
}

void UIMninGameNiuniu::GameRecord(const std::vector<tagServerGameRecord>& rounds) {
    for (int area = 0; area < AREA_COUNT; ++area) {
        m_gameRecordText.at(area)->SetText(fmt::format("{}%", WinPercent(rounds, area)));
    }
    m_gameRecordViewList->SetItems(rounds);
}

void UINiuNiuRecordListData::OnRenderer() {
    for (int area = 0; area < AREA_COUNT; ++area) {
        m_imageData.at(area)->Load(Item().bWin[area] == 1 ? "Table/mark_win" : "Table/mark_lose");
    }
}

}  // namespace tidehall
