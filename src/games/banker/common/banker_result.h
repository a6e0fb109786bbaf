// What the banker tables' result popups share. One is opened and filled when the result arrives, shows itself when the
// table has played the round out, and goes at a tap or with the next phase.
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "framework/windows/ui_pop_up.h"

namespace tidehall {

class SpriteText;
class Text;

class BankerResult : public UIPopUp {
    COMPONENT(BankerResult)

public:
    void CloseThis();

protected:
    struct Side {
        std::string name;
        int64_t result = 0;
        // Without a sign when it is a gain.
        std::string resultText;
    };

    void ShowSides(const Side& banker, const Side& player);
    void ShowAfter(float seconds);
    void PlayAfter(float seconds, std::string clip);

    virtual void AnimateIn() = 0;
    // The popup closes when the tween completes.
    virtual Tween AnimateOut() = 0;

private:
    Handle<Node> m_Childs, m_win, m_lose;
    Handle<Text> m_bankerName, m_playerName;
    Handle<SpriteText> m_bankerGold, m_playerGold;

    Task m_showing;
    bool m_closing = false;
};

}  // namespace tidehall
