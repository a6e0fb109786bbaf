#include "games/hundred/niuniu/niuniu_cards.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_mgr.h"
#include "games/hundred/niuniu/niuniu_rules.h"

namespace tidehall {

using namespace niuniu;

namespace {

constexpr float kFlightTime = 0.25f;
constexpr int kTicksAfterCard = 2;
constexpr int kTicksAfterHand = 10;
constexpr int kTicksAfterReveal = 45;
constexpr float kPauseAfterDealing = 1;
// The last two cards of a hand make its points, and stand out.
constexpr int kFirstPointCard = 3;
constexpr float kRise = 30;
constexpr float kRiseTime = 0.75f;
constexpr float kBadgeStartScale = 0.5f;
constexpr float kBadgeTime = 0.5f;

Routine FixedTicks(int count) {
    for (int i = 0; i < count; ++i) co_await FixedTick();
}

}  // namespace

DEFINE_COMPONENT(NiuniuCards, Component, m_card, m_cardsPos, m_cardsListParent, m_cardsResult)

void NiuniuCards::OnCreate() {
    for (size_t i = 0; i < m_cardsPos.size(); ++i) {
        m_cards.push_back(m_card->GetNode().Clone(*m_cardsListParent).GetComponent<Image>());
    }
}

void NiuniuCards::ResetCards(bool quietly) {
    if (!quietly) AudioMgr::Play(AudioConfig::NiuNiu_FanPai);
    const Node& deck = m_card->GetNode();
    for (const Handle<Image>& card : m_cards) {
        Node& node = card->GetNode();
        Tween::StopAll(&node);
        node.SetActive(false);
        node.SetLocalPosition(deck.LocalPosition());
        node.SetLocalRotation(deck.LocalRotation());
        node.SetLocalScale(deck.LocalScale());
        card->SetSprite(m_card->GetSprite());
    }
    for (const Handle<Image>& badge : m_cardsResult) badge->SetActive(false);
}

Routine NiuniuCards::SendCardsAnim() {
    for (size_t i = 0; i < m_cards.size(); ++i) {
        AudioMgr::Play(AudioConfig::NiuNiu_FaPai);
        m_cards[i]->SetActive(true);
        Tween::LocalMove(m_cards[i], m_cardsPos[i]->LocalPosition(), kFlightTime);
        Tween::Rotate(m_cards[i], Vec3(0), kFlightTime / 3);
        Tween::Scale(m_cards[i], 1, kFlightTime);
        co_await FixedTicks((i + 1) % kHandSize == 0 ? kTicksAfterHand : kTicksAfterCard);
    }
    co_await Seconds(kPauseAfterDealing);
}

Routine NiuniuCards::DrawCards(int hand, Hand cards, emCardType type) {
    for (int i = 0; i < kHandSize; ++i) {
        const int slot = hand * kHandSize + i;
        m_cards.at(slot)->Load(CardPicture(cards[i]));
        if (i >= kFirstPointCard && type != CT_ERROR) {
            Tween::LocalMoveY(m_cards[slot], m_cardsPos[slot]->LocalPosition().y + kRise, kRiseTime);
        }
    }
    if (type != CT_ERROR) ShowCardsResult(hand, type);
    co_await FixedTicks(kTicksAfterReveal);
}

void NiuniuCards::ShowCardsResult(int hand, emCardType type) {
    const Handle<Image>& badge = m_cardsResult.at(hand);
    badge->Load(fmt::format("Assets/MiniGame/MinGame_Niuniu/Res/hand_{}", static_cast<int>(type)));
    badge->SetActive(true);
    badge->GetNode().SetLocalScale(kBadgeStartScale);
    Tween::Scale(badge, 1, kBadgeTime).SetEase(Ease::OutBack);
    AudioMgr::Play(AudioConfig::Niu[type - CT_NONIU]);
}

}  // namespace tidehall
