// The panel of the present banker: avatar, name, gold and rounds served.
#pragma once

#include <string>

#include "games/hundred/common/hundred_game.h"

namespace tidehall {

class Image;
class Text;

std::string BankerName(const HundredGame::Table& table, std::string_view vacant = "无人坐庄");

class UIMiniNiuniuBanker : public Component {
    COMPONENT(UIMiniNiuniuBanker)

public:
    void DataUpdate(const HundredGame::Table& table);

private:
    void OnClickEvent();

    Handle<Image> m_bankerHead;
    Handle<Node> m_headRoot;
    Handle<Text> m_bankerName, m_bankerGold, m_bankerNum;
    std::string m_vacant;
    // The car race hides the avatar while nobody holds the bank; niuniu shows the default head.
    bool m_hideVacantHead = false;

    Handle<MiniNiuNiuPlayer> m_playerData;
};

}  // namespace tidehall
