/*
 * Derives a fish's worth and toughness from its kind alone, without any state: the table of plain
 * multiples is tried first, then the ten kings, then the switch. CanSweep builds on the same roles
 * to say which fish a bomb or king takes along.
 */
#include "practice/fish/species.h"

#include "base/checked.h"

namespace tidehall::practice {
namespace {

using enum FishType;
using Role = Species::Role;

// Play money: a plain fish pays back a little more than its nets have cost.
constexpr double kPayback = 1.15;
// From XIAOHUANGYU to JINGYU.
constexpr int kPlainMultiples[] = {2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 18, 20, 25, 30, 40, 50};

// A fish of multiple 23 takes 20 nets on average, and 23 / 20 is the payback of 1.15.
constexpr Species Plain(int multiple) {
    return {multiple, multiple / kPayback};
}

bool IsKing(FishType kind) {
    return kind >= YUWANG1 && kind <= YUWANG10;
}

// The ten kings stand for the first ten kinds.
int SubjectOf(FishType king) {
    return static_cast<int>(king) - static_cast<int>(YUWANG1);
}

}  // namespace

Species SpeciesOf(FishType kind) {
    if (const int* multiple = At(kPlainMultiples, static_cast<int>(kind))) return Plain(*multiple);
    // The later the king, the harder the catch: YUWANG3 has subject 2 and takes 14 nets.
    if (IsKing(kind)) return {10, 12. + SubjectOf(kind), Role::King};
    switch (kind) {
        case JINLONG: return {150, 60, Role::Boss, 0, "金龙"};
        case QIE: return {200, 70, Role::Boss, 0, "企鹅大王"};
        case LIKUI: return {250, 75, Role::Boss, 0, "黑旋风李逵"};
        case PAIBIAN: return {120, 55, Role::Boss, 0, "忠义堂"};
        case JinLongCS: return {300, 85, Role::Boss, 0, "出水金龙"};
        case XUANGUI: return {180, 65, Role::Boss, 0, "玄龟"};
        case NAJIANVWANG: return {350, 90, Role::Boss, 0, "娜迦女王"};
        case SHEYAO: return {20, 12, Role::Boss, 5, "蛇妖"};
        case SHEWANG: return {40, 14, Role::Boss, 10, "蛇王"};
        case QIZHI: return {10, 20, Role::Bomb};
        case SHAN: return {20, 45, Role::Bomb};
        case LongZhu: return Plain(35);
        case DASANYUAN3: return Plain(24);
        case DUOBAOYU: return Plain(45);
        default: return Plain(10);
    }
}

// YUWANG3 sweeps only the kind numbered 2. Any sweeper that is not a king is treated as a bomb,
// whatever its role, and takes plain fish only.
bool CanSweep(FishType sweeper, FishType kind) {
    return IsKing(sweeper) ? static_cast<int>(kind) == SubjectOf(sweeper) : SpeciesOf(kind).role == Role::Plain;
}

}  // namespace tidehall::practice
