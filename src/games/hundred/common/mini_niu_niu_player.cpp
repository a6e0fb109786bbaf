#include "games/hundred/common/mini_niu_niu_player.h"

#include "framework/resources/head_tool.h"

namespace tidehall {

void MiniNiuNiuPlayer::InitData(const tagMobileUserInfoHead& info) {
    const int64_t before = LScore();
    PlayerBase::InitData(info);
    // So that the avatar is there before a view asks for it.
    HeadTool::Load(HeadUrl());
    if (LScore() != before) OnScoreChange(LScore());
}

void MiniNiuNiuPlayer::SetLScore(int64_t gold) {
    if (std::exchange(userInfo.lScore, gold) != gold) OnScoreChange(gold);
}

}  // namespace tidehall
