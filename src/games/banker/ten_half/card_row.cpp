/*
 * Shows one hand of cards in fixed slots. Cards either come one by one through Deal, where a short
 * routine reveals each slot when the flight is over, or all at once through ShowCards. m_dealt
 * counts the slots in use, including cards still on their way, and Clear resets it.
 */
#include "games/banker/ten_half/card_row.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_mgr.h"
#include "games/banker/common/banker_view.h"
#include "games/banker/ten_half/ten_half_hand.h"

namespace tidehall {

DEFINE_COMPONENT(CardRow, Component, m_slots, m_points)

void CardRow::Clear() {
    // A flight that went on would show its slot again after the clearing.
    StopAllRoutines();
    m_dealt = 0;
    for (const auto& slot : m_slots) slot->SetActive(false);
    HidePoints();
}

void CardRow::Deal(uint8_t card) {
    if (m_dealt == m_slots.size()) return;
    m_slots[m_dealt]->SetSprite(GetAssetsSprite(sdb::CardPicture(card)));
    // The count rises before the card arrives, so a second card dealt during the flight takes the
    // next slot.
    StartRoutine(DelayShow(m_dealt++));
}

Routine CardRow::DelayShow(size_t slot) {
    constexpr int kFlightFrames = 10;
    for (int frame = 0; frame < kFlightFrames; ++frame) {
        co_await Frames(1);
        AudioMgr::Play(AudioConfig::SDB_SendCard);
    }
    m_slots[slot]->SetActive(true);
}

void CardRow::ShowDealt(int count) {
    // Cards still in flight show now; slots beyond the dealt ones stay hidden.
    for (size_t slot = 0; slot < std::min<size_t>(count, m_dealt); ++slot) m_slots[slot]->SetActive(true);
}

void CardRow::ShowCards(const sdb::Cards& cards, int count) {
    Clear();
    m_dealt = std::min<size_t>(count, cards.size());
    for (size_t slot = 0; slot < m_dealt; ++slot)
        m_slots.at(slot)->SetSprite(GetAssetsSprite(sdb::CardPicture(cards[slot])));
    ShowDealt(count);
}

void CardRow::ShowPoints(const std::string& picture) {
    m_points->SetSprite(GetAssetsSprite(picture));
    m_points->SetActive(true);
}

void CardRow::HidePoints() {
    m_points->SetActive(false);
}

}  // namespace tidehall
