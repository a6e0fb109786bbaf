#include "games/banker/ten_half/ui_result.h"

#include "engine/scene/component_type.h"
#include "framework/audio/audio_mgr.h"
#include "games/banker/ten_half/card_row.h"
#include "games/banker/ten_half/ten_half_hand.h"

namespace tidehall {
namespace {

constexpr float kShowAfter = 2;
constexpr float kOwnVoiceAfter = 0.75f;
constexpr float kPanelSeconds = 0.4f;
constexpr float kTitleSeconds = 0.3f;

}  // namespace

DEFINE_COMPONENT(UIResult, BankerResult, m_beautiful, m_title, m_playerScore, m_bankerCard, m_playerCard)

void UIResult::SetData(const sdb::CMD_S_GameEnd& end, std::string playerName, std::string bankerName) {
    const sdb::HandValue bankers{end.cbBankerCardCount, end.cbBankerCardPoint};
    const sdb::HandValue own{end.cbUserCardCount, end.cbUserCardPoint};
    const int64_t ownResult = own.count > 0 ? end.lUserScore : 0;
    ShowSides({std::move(bankerName), end.lBankerScore, std::to_string(end.lBankerScore)},
              {std::move(playerName), ownResult, std::to_string(ownResult)});
    m_bankerCard->ShowCards(end.cbTableCardArray, bankers.count);
    m_bankerCard->ShowPoints(bankers.ResultPicture());
    m_playerScore->SetActive(own.count > 0);
    // A round sat out leaves the banker's side alone: the plate closes in on it, by as much as still leaves
    // the corner pieces clear of the title.
    if (own.count == 0) m_beautiful->SetSize(m_beautiful->Size() - Vec2(m_playerScore->Size().x * 2 / 3, 0));
    ShowAfter(kShowAfter);
    AudioMgr::Play(AudioConfig::SDBzhuang[bankers.VoiceLine()]);
    // A round sat out is announced as a hand that counts nothing.
    PlayAfter(kOwnVoiceAfter, AudioConfig::SDBxian[(own.count > 0 ? own : sdb::HandValue{}).VoiceLine()]);
    if (own.count == 0) return;

    m_playerCard->ShowCards(end.cbUserCardArray, own.count);
    m_playerCard->ShowPoints(own.ResultPicture());
    PlayAfter(kShowAfter, ownResult < 0 ? AudioConfig::SDB_Lose : AudioConfig::SDB_Win);
}

void UIResult::AnimateIn() {
    Tween::LocalMoveX(m_beautiful, 0, kPanelSeconds);
    Tween::LocalMoveY(m_title, 0, kTitleSeconds);
}

Tween UIResult::AnimateOut() {
    Tween::LocalMoveY(m_title, 300, kTitleSeconds);
    return Tween::LocalMoveX(m_beautiful, -1366, kPanelSeconds);
}

}  // namespace tidehall
