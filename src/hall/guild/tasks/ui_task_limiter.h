// The time-limited task of a fish table: its opening, three target fish under a countdown, the ranks, and the result.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/task.h"
#include "framework/windows/ui_base.h"
#include "net/protocol/records/fish_events.h"

namespace tidehall {

class Image;
class Text;
struct TimeLimitDataItem;

class UITaskLimiter : public UIBase {
    COMPONENT(UITaskLimiter)

public:
    // The panel of this stay, opened on first use.
    static Handle<UITaskLimiter> Instace();

    void SetData(const CMD_S_UpdateTimeLimitTasks& update);
    void CloseTask();

    // The players are seated. Until then an update waits.
    bool OpenTask = false;

private:
    enum class Stage { Idle, Start, Running, Result };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetStage(Stage stage);
    void DrawWaitingUpdate();
    void DrawTargets(const CMD_S_UpdateTimeLimitTasks& update);
    void DrawRanks(const CMD_S_UpdateTimeLimitTasks& update);
    void ShowResult(const stTask& leader);

    Handle<Node> m_task, m_rank, m_startEffect, m_baoxiang, m_yiHan;
    Handle<Text> m_showTime, m_prize;
    // One of each to a slot.
    std::vector<Handle<Image>> m_fish;
    std::vector<Handle<Node>> m_success;
    // First place first.
    std::vector<Handle<Node>> m_rankImage;

    std::shared_ptr<const TimeLimitDataItem> m_taskData;
    Stage m_stage = Stage::Idle;
    Task m_stageEnd;
    // The newest update, until it is drawn.
    std::optional<CMD_S_UpdateTimeLimitTasks> m_itemData;
    double m_taskEndTime = 0;
    int64_t m_shownSeconds = -1;
};

}  // namespace tidehall
