/*
 * Fills a round's result popup, brings it in after a delay and closes it once. The showing waits
 * in m_showing, so that closing can cancel it; the popup itself goes when the leaving tween
 * completes.
 */
#include "games/banker/common/banker_result.h"

#include "engine/scene/component_type.h"
#include "engine/ui/sprite_text.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(BankerResult, UIPopUp, m_Childs, m_win, m_lose, m_bankerName, m_playerName, m_bankerGold, m_playerGold,
                 CloseThis)

void BankerResult::ShowSides(const Side& banker, const Side& player) {
    const auto show = [](const Side& side, Text& name, SpriteText& gold) {
        name.SetText(side.name);
        gold.SetFont(side.result < 0 ? "Digits/blue" : "Digits/gold");
        // Zero counts as a gain: the text "0" becomes "+0" in the gold font. A loss gets no sign
        // added.
        gold.SetText((side.result < 0 ? "" : "+") + side.resultText);
    };
    show(banker, *m_bankerName, *m_bankerGold);
    show(player, *m_playerName, *m_playerGold);
    m_win->SetActive(player.result >= 0);
    m_lose->SetActive(player.result < 0);
}

void BankerResult::ShowAfter(float seconds) {
    m_showing = Delay(seconds, {this, [this] {
                                    m_Childs->SetActive(true);
                                    AnimateIn();
                                }});
}

void BankerResult::PlayAfter(float seconds, std::string clip) {
    Delay(seconds, {this, [clip = std::move(clip)] { AudioMgr::Play(clip); }});
}

void BankerResult::CloseThis() {
    if (std::exchange(m_closing, true)) return;
    // Otherwise a pending delay could show the popup again while it is leaving.
    m_showing.Stop();
    AnimateOut().OnComplete({this, &UIBase::Close});
}

}  // namespace tidehall
