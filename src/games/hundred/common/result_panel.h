// The panel at the end of a round: won or lost, the banker's result and the own one.
#pragma once

#include "framework/audio/audio_mgr.h"
#include "games/hundred/common/hundred_view.h"

namespace tidehall {

class ResultLine : public Component {
    COMPONENT(ResultLine)

public:
    // Without a player the line has no head.
    void Show(const Handle<MiniNiuNiuPlayer>& player, std::string_view name, int64_t amount);

private:
    Handle<Node> m_avatar;
    Handle<Image> m_head, m_mark;
    Handle<Text> m_playerName, m_gain, m_loss;
    // Before an amount that is not negative.
    std::string m_plus;
};

class ResultPanel : public Component {
    COMPONENT(ResultPanel)

public:
    // A result of 0 counts as a win.
    void Show(const HundredGame::Table& table, const RoundResult& result);
    void Hide() { SetActive(false); }

private:
    // What lies behind the panel on a win, and what lies in front.
    std::vector<Handle<Node>> m_winView;
    Handle<Node> m_loseView, m_awardView;
    Handle<ResultLine> m_bankerLine, m_ownLine;
    Handle<Text> m_award;
    ClipName m_winSound, m_loseSound;
};

}  // namespace tidehall
