/*
 * Works out from the own chair which ways the table is mirrored, then applies that to a chair
 * number to find its corner.
 */
#include "fish/session/players/seat_rotation.h"

#include "net/protocol/constants.h"

namespace tidehall {

SeatMirror MirrorFor(int ownChair, SeatOrder order) {
    const bool isRight = ownChair == 1 || ownChair == 2;
    const bool isTop = ownChair >= 2;
    return {.x = order == SeatOrder::SelfFirst && isRight, .y = order != SeatOrder::Normal && isTop};
}

int PositionOfChair(int chair, SeatMirror mirror) {
    if (chair < 0 || chair >= GAME_PLAYER) return -1;
    // Flipping the lowest bit swaps left and right, counting from the end top and bottom: with
    // both, chair 2 becomes 3, then 0.
    const int across = mirror.x ? chair ^ 1 : chair;
    return mirror.y ? GAME_PLAYER - 1 - across : across;
}

}  // namespace tidehall
