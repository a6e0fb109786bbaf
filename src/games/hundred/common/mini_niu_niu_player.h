// A player of niuniu, the car race or the fruit slot.
#pragma once

#include "app/room/player_base.h"
#include "base/callback.h"

namespace tidehall {

class MiniNiuNiuPlayer : public PlayerBase {
public:
    void InitData(const tagMobileUserInfoHead& info) override;

    // The gold as the table shows it.
    int64_t LScore() const { return userInfo.lScore; }
    void SetLScore(int64_t gold);
    void UpdateUserScore(const CMD_GR_UserScore& push) { SetLScore(push.UserScore.lScore); }

    // With the new gold, when it has changed.
    CallbackList<int64_t> OnScoreChange;
};

}  // namespace tidehall
