// The result of a ten-and-a-half round: both hands, announced by voice, and what each side won.
#pragma once

#include "games/banker/common/banker_result.h"
#include "net/protocol/games/ten_half.h"

namespace tidehall {

class CardRow;

class UIResult : public BankerResult {
    COMPONENT(UIResult)

public:
    void SetData(const sdb::CMD_S_GameEnd& end, std::string playerName, std::string bankerName);

private:
    void AnimateIn() override;
    Tween AnimateOut() override;

    Handle<Node> m_beautiful, m_title, m_playerScore;
    Handle<CardRow> m_bankerCard, m_playerCard;
};

}  // namespace tidehall
