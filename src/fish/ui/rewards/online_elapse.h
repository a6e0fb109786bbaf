// The HUD's box of gold for time played: it counts down, glows when it is ready, and claims it.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class ChangeNumber;
struct QuestDataItem;

class OnlineElapse : public Component {
    COMPONENT(OnlineElapse)

private:
    enum class State { Unknown, Counting, Ready, Opened };

    void OnStart() override;
    void OnUpdate() override;

    static State StateOf(int questId);
    // `awardFresh`: the box before has only just been opened.
    void RefreshData(bool awardFresh);
    void SetCurState(const QuestDataItem& box, State state, bool awardFresh);
    void OnQuestStateUpdate(int id, int previous, int state);
    void ShowAward() const;
    void OnBoxClick();

    Handle<ChangeNumber> m_changeNum;

    int m_curId = -1;
    State m_curState = State::Unknown;
    // Real time.
    double m_awardTime = 0;
    int m_curTime = -1;
    // False while a task panel has taken the box's place.
    bool m_isShown = false;
};

}  // namespace tidehall
