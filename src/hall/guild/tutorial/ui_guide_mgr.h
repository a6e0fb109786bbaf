// Runs the tutorial: it starts each open step when its moment comes, ends it after a while or when the player has done
// what it says, and saves that on the server. With the last step it destroys itself, and is not made again.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/task.h"
#include "framework/core/mono_singletion.h"
#include "hall/guild/tutorial/guide_config.h"

namespace tidehall {

class UIGame;
class UIGuide;
class UINewTask;

class UIGuideMgr : public MonoSingletion<UIGuideMgr> {
public:
    // From the progress that the account has just received.
    void InitData();

    void OnHallShown();
    void OnRoomShown();
    void Follow(UINewTask& bar);

private:
    const GuideDataItem* FindOpen(GuideStep step) const;
    bool HasOpen(GuideKind kind) const;

    void OnTaskStart(int taskId);
    void OnTaskOver(int taskId);
    void StartGuideFishRoom(GuideStep step);

    void ListenForHints();
    void SetGuideListener(GuideStep step, UIGame& hud);
    void StartHint(GuideStep step);

    void StartGuide(GuideStep step);
    void SetGuide(const GuideDataItem& row);
    // Points at the step's target again, where the window's new shape has put it.
    void Repose(GuideStep step);
    void OnTimeUp(GuideStep step);
    void GuideOverSave(GuideStep step);
    void CloseGuide();

    // In the order of the table.
    std::vector<GuideDataItem> m_open;
    Handle<UIGuide> m_overlay;
    Task m_timer;
    // The task step that was started last.
    GuideStep m_lastGuideID = GuideStep::None;
    // Owns what each hint is waiting for.
    std::map<GuideStep, Owner> m_listeners;
    // Owns the watch on the window's shape while a step is on screen.
    Owner m_shape;
};

}  // namespace tidehall
