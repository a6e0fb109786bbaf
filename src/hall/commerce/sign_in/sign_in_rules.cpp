/*
 * Works out days, streaks, boxes and rewards from the sign-in state the server sent, without
 * keeping any state of its own. StateOfDay is the base: GetContinsMaxDat counts runs with it, and
 * StateOfBox compares the longest run with what the box needs. MarkBoxOpened writes the same
 * digits that StateOfBox reads.
 */
#include "hall/commerce/sign_in/sign_in_rules.h"

#include <algorithm>

#include "base/checked.h"

namespace tidehall {
namespace {

// The box that a character of cAwardNum names, from 1; 0 for none. Whatever is no box digit has always meant box 2.
int CharToInt(char16_t character) {
    if (character == 0) return 0;
    return character >= u'1' && character <= u'3' ? character - u'0' : 2;
}

}  // namespace

DayState StateOfDay(const CMD_GP_S_AllSignInfo& state, int day) {
    // The order of the tests matters: a signed today is Signed, not Today. With cbToday 4 and bits
    // 0 and 1 set, days 0 and 1 are Signed, 2 is Missed, 3 is Today and 4 is Later.
    if (day + 1 > state.cbToday) return DayState::Later;
    if (state.dwAllSignInfo >> day & 1) return DayState::Signed;
    return day + 1 == state.cbToday ? DayState::Today : DayState::Missed;
}

int GetContinsMaxDat(const CMD_GP_S_AllSignInfo& state) {
    if (state.cbToday > kSignDays) return 0;
    int longest = 0;
    for (int day = 0, run = 0; day < state.cbToday; ++day) {
        // With days 0, 1 and 3 signed and cbToday 5, run goes 1, 2, 0, 1, 0 and the result is 2. A
        // today not yet signed ends the run but leaves longest alone.
        run = StateOfDay(state, day) == DayState::Signed ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

BoxState StateOfBox(const CMD_GP_S_AllSignInfo& state, int box) {
    for (size_t i = 0; i < kBoxDay.size(); ++i) {
        // A box's number may stand in any cell, so all are searched, and before the streak, or an
        // opened box would be Ready again.
        if (CharToInt(state.cAwardNum[i]) == box + 1) return BoxState::Opened;
    }
    return GetContinsMaxDat(state) >= kBoxDay.at(box) ? BoxState::Ready : BoxState::NotReached;
}

void MarkBoxOpened(CMD_GP_S_AllSignInfo& state, int box) {
    state.cAwardNum.at(box) = static_cast<char16_t>(u'1' + box);
}

BoxContents ContentsOfBox(const CMD_GP_S_AllSignInfo& state, int box) {
    // Gold and diamonds alternate: box 2 has its gold at 4 and its diamonds at 5.
    return {state.dwAwardInfo.at(2 * box), state.dwAwardInfo.at(2 * box + 1)};
}

GoodsData RewardOfDay(const SignConfigDataInfo& table, int day, int vipLevel) {
    const SignConfigItem* row = At(table.AllSignConfigItem, day);
    if (!row) return {};
    // The row's VipLeve is the least level that earns a multiple, but the multiple is that of the
    // player's own level. 200 gold from level 2 on, at level 3 with multiple 3, gives 600; at
    // level 1 it stays 200.
    const int32_t* multiple = vipLevel >= row->VipLeve ? At(table.AllVipMultipleData, vipLevel) : nullptr;
    return {static_cast<GoodsType>(row->RewardType), int64_t{row->RewardCnt} * (multiple ? *multiple : 1)};
}

const char* RewardPicture(eSignRewardType type) {
    constexpr const char* kPictures[] = {nullptr, "2_j", "1_z", "5_s", "4_b", "6_k", "3_z", "9_x", "8_z"};
    const auto* picture = At(kPictures, static_cast<int>(type));
    return picture ? *picture : nullptr;
}

}  // namespace tidehall
