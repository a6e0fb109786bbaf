// The red-pack event: a count-down, the pack to grab, and then the amount won or the reason for a refusal.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/task.h"
#include "framework/windows/ui_base.h"
#include "net/protocol/records/fish_events.h"

namespace tidehall {

class ClickRed;
class Image;
class Text;

class UIredPack : public UIBase {
    COMPONENT(UIredPack)

private:
    void OnCreate() override;

    void sprepareRedPack(const CMD_S_RdyRedPack& announcement);
    void startRedPack();
    void winRedPack(const CMD_S_SendRedPack& win);
    void failRedPack(const CMD_S_RedPackError& refusal);
    void endRedPack();

    void OnGrab();
    void ClearPanel();
    Routine CountDown(double seconds);
    Routine RollAmount(int64_t won);
    Routine ShowRefusal();

    Handle<Node> m_main, m_show, m_openEffect, m_fudai, m_getThe;
    Handle<Text> m_moneyText, m_timeText, m_befour, m_after;
    Handle<ClickRed> m_click;
    Handle<Image> m_failText;
    // The refusals: no grabs left today; too slow.
    Sprite m_end, m_sorry;

    // False while the present event is kept from the player.
    bool m_isOffered = false;
    // Runs for a while after each grab, so that its outcome is seen even if the event ends.
    Task m_grabCooldown;
    Task m_roll, m_refusal;
};

}  // namespace tidehall
