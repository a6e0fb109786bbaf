// The relief bubble beside the own cannon: it counts down, and then lets a player who has run out of gold claim some.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class Button;
class FadeGroup;
class SpriteText;
class Text;
struct CMD_S_Relief;

class UIGameViveDole : public Component {
    COMPONENT(UIGameViveDole)

public:
    // False when no claim is left today. Otherwise the bubble shows, unless it is up or a claim was only just made.
    bool ShowRoot();
    void CloseShow();

    // The bubble has moved into place.
    CallbackList<> showAction;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void FollowCannon();
    void SlideIn();
    Routine CountDown();
    void OnClaim();
    void OnRelief(const CMD_S_Relief& grant);
    Routine ShowGrant();
    void HideBubble();

    Handle<FadeGroup> m_showRoot;
    Handle<Button> m_clickButton;
    Handle<Text> m_textExplain, m_moneyText;
    Handle<SpriteText> m_timeNum;
    // The bubble before the claim, the mark that it is ready, and the bubble after it.
    Handle<Node> m_offer, m_EffectClick, m_grant;
    // From the cannon to the bubble.
    float m_distance = 0;
    float m_effectTime = 0;

    // The game time until which the last claim keeps the bubble away.
    double m_intervalEnd = 0;
};

}  // namespace tidehall
