/*
 * Plays a pai-gow deal from dice to revealed hands. Play resets the table, stores the hands and
 * the roll, and starts two routines side by side: one rolls, deals and turns the tiles, the other
 * flashes the winning areas on its own clock. All routines read the same stored hands and roll, so
 * a new deal has to stop the old ones first, which Clear does.
 */
#include "games/banker/pai_gow/pai_gow_dealer.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_mgr.h"
#include "games/banker/common/banker_view.h"
#include "games/banker/pai_gow/pai_gow_hands.h"

namespace tidehall {

using namespace hlzz;

namespace {

constexpr uint8_t kTileBack = 0;
constexpr float kSecondTileX = 40;
constexpr int kFramesPerTile = 20;
constexpr float kMoveSeconds = 0.5f;
constexpr float kRevealSeconds = 2.2f;
// The flip object's size at the hand, in shares of its size in the middle.
constexpr float kFlipStartScale = 0.3f;
// By table position.
constexpr int kFlashNumbers[] = {7, 0, 3, 4};

Sprite TileSprite(const char* folder, uint8_t tile) {
    return GetAssetsSprite(TilePicture(folder, tile));
}

}  // namespace

DEFINE_COMPONENT(PaiGowDealer, Component, m_dice, m_begPos, m_cardType, m_tiles, m_handName, m_fourBigAre, m_cardAni,
                 m_cardAniFace)

void PaiGowDealer::Play(const Hands& hands, uint16_t dice, Callback<> onReveal) {
    Clear();
    m_hands = hands;
    m_roll = dice;
    for (int hand = 0; hand < kHandCount; ++hand) {
        m_handName.at(PositionOfHand(hand, dice))->SetSprite(GetAssetsSprite(HandPicture(hands[hand])));
    }
    StartRoutine(SendCardsAnim(std::move(onReveal)));
    // Runs on a fixed wait of 18 seconds, not on a signal from the deal. With four hands at 60
    // frames a second the deal needs about 3.5 + 2.7 + 1.5 + 8.8 + 1 = 17.5 seconds, so a change
    // to its pauses must be matched there.
    StartRoutine(FlashBestHands());
}

void PaiGowDealer::Clear() {
    // Comes first, or a waiting routine could show tiles or dice again after they are hidden.
    StopAllRoutines();
    for (const auto& die : m_dice) die->SetActive(false);
    for (const auto& tile : m_tiles) tile->SetActive(false);
    for (const auto& area : m_fourBigAre) area->Play("Empty");
    m_cardAni->SetActive(false);
    m_cardType->SetActive(false);
}

Handle<Image> PaiGowDealer::TileOf(int hand, int tile) const {
    // Each position owns two neighbouring entries: position 2, tile 1 is entry 5. The roll decides
    // which position a hand gets.
    return m_tiles.at(2 * PositionOfHand(hand, m_roll) + tile);
}

Routine PaiGowDealer::SendCardsAnim(Callback<> onReveal) {
    AudioMgr::Play(AudioConfig::HLZZ_ShaiZi);
    co_await Seconds(1.5f);
    // Started apart, not awaited: the dice stay for 5 seconds while the dealing begins after 2.
    StartRoutine(RollingDice());
    co_await Seconds(2);
    for (int tile = 0; tile < 2; ++tile) {
        for (int hand = 0; hand < kHandCount; ++hand) {
            MoveCard(hand, tile);
            co_await Frames(kFramesPerTile);
        }
    }
    co_await Seconds(1.5f);
    // Called when all tiles lie on the table and before the first one is turned.
    onReveal();
    co_await DrawCards();
}

Routine PaiGowDealer::RollingDice() {
    const std::array<int, 2> faces = ReturnPoint(m_roll);
    for (size_t i = 0; i < faces.size(); ++i) {
        const std::string clip = "Take" + std::to_string(faces[i]);
        // A die without a clip for its face stays hidden.
        if (!m_dice.at(i)->HasClip(clip)) continue;
        m_dice[i]->SetActive(true);
        m_dice[i]->Play(clip, 0);
    }
    co_await Seconds(5);
    for (const auto& die : m_dice) die->SetActive(false);
}

// The second tile of each hand is dealt face down.
void PaiGowDealer::MoveCard(int hand, int tile) {
    AudioMgr::Play(AudioConfig::HLZZ_SendCards);
    const Handle<Image> image = TileOf(hand, tile);
    image->SetSprite(TileSprite("Card", tile == 0 ? m_hands[hand][0] : kTileBack));
    image->SetActive(true);
    // The tile jumps to the dealing point, then slides to its place beside its partner, at x 0 or
    // 40 from its anchor.
    image->GetNode().SetWorldPosition(m_begPos->WorldPosition());
    Tween::AnchoredMove(image, {tile == 0 ? 0 : kSecondTileX, 0}, kMoveSeconds);
}

Routine PaiGowDealer::DrawCards() {
    for (int hand = 0; hand < kHandCount; ++hand) {
        const Handle<Image> second = TileOf(hand, 1);
        // The flip object stands in for this tile: it starts small at the tile's place, grows
        // towards the middle, and gives way to the tile with its face showing.
        second->SetActive(false);
        m_cardAniFace->SetSprite(TileSprite("DrawCard", m_hands[hand][1]));
        m_cardAni->SetWorldPosition(second->GetNode().WorldPosition());
        m_cardAni->SetLocalScale(kFlipStartScale);
        m_cardAni->SetActive(true);
        Tween::LocalMove(m_cardAni, Vec3(0), kMoveSeconds);
        Tween::Scale(m_cardAni, 1, kMoveSeconds);
        AudioMgr::Play(AudioConfig::HLZZ_FanPai);
        co_await Seconds(kRevealSeconds);
        m_cardAni->SetActive(false);
        second->SetSprite(TileSprite("Card", m_hands[hand][1]));
        second->SetActive(true);
    }
    co_await Seconds(1);
    m_cardType->SetActive(true);
}

Routine PaiGowDealer::FlashBestHands() {
    co_await Seconds(18);
    for (const int position : FlashingPositions(m_hands, m_roll)) {
        // Clip numbers do not follow the positions: position 0 plays the clip ending in 7.
        m_fourBigAre.at(position)->Play("BetAreShanShuoAni" + std::to_string(kFlashNumbers[position]));
    }
    co_await Seconds(6);
    for (const auto& area : m_fourBigAre) area->Play("Empty");
}

}  // namespace tidehall
