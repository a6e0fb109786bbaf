// What the sign-in state means for each day and streak box. Days and boxes count from 0 here, and from 1 on the wire.
#pragma once

#include <array>

#include "app/account/goods.h"
#include "net/protocol/records/custom_user_data.h"
#include "net/protocol/records/sign_in.h"

namespace tidehall {

constexpr int kSignDays = 7;
// The streak that each box needs.
constexpr std::array<int, 3> kBoxDay{3, 5, 7};
constexpr uint32_t kMakeUpGold = 1000;

enum class DayState { Later, Missed, Today, Signed };
enum class BoxState { Opened, Ready, NotReached };

DayState StateOfDay(const CMD_GP_S_AllSignInfo& state, int day);
// The longest run of signed days up to today.
int GetContinsMaxDat(const CMD_GP_S_AllSignInfo& state);

BoxState StateOfBox(const CMD_GP_S_AllSignInfo& state, int box);
void MarkBoxOpened(CMD_GP_S_AllSignInfo& state, int box);

struct BoxContents {
    uint32_t gold;
    uint32_t diamonds;
};

BoxContents ContentsOfBox(const CMD_GP_S_AllSignInfo& state, int box);

// With the VIP multiple where it applies. Of no type for a day outside the table.
GoodsData RewardOfDay(const SignConfigDataInfo& table, int day, int vipLevel);
// Null for a type that has none.
const char* RewardPicture(eSignRewardType type);

}  // namespace tidehall
