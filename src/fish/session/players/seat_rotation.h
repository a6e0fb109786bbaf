// Turns the table so that the own seat is at the bottom of the screen.
#pragma once

#include "fish/session/paths/path_factor.h"

namespace tidehall {

enum class SeatOrder { Normal, SelfFirst, SelfBottom };

SeatMirror MirrorFor(int ownChair, SeatOrder order = SeatOrder::SelfBottom);
// Where a chair is shown: 0 bottom left, 1 bottom right, 2 top right, 3 top left. -1 for a chair that no table has.
int PositionOfChair(int chair, SeatMirror mirror);

}  // namespace tidehall
