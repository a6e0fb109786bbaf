#include "practice/fish/stocking.h"

#include "practice/fish/fish_rooms.h"

namespace tidehall::practice {
namespace {

using enum FishType;

// All in seconds.
constexpr double kTickGap = 0.2;
// A new table is stocked as if it had been open for this long.
constexpr double kHeadStart = 20;
constexpr double kFirstTide = 100;
constexpr double kTideGap = 210;
// Ordinary fish set out before a tide is quite over, so that the screen is never bare.
constexpr double kTideOverlap = 9;

// Each gap varies by this share either way.
constexpr float kJitter = 0.3f;

struct Line {
    double first;
    double gap;
    int fewest, most;
    std::vector<FishType> kinds;
};

const Line kTimetable[] = {
    {-kHeadStart, 2.1, 4, 8, {XIAOHUANGYU, XIAOCAOYU, REDAIHUANGYU, DAYANJINYU, REDAIZIYU, XIAOCHOUYU}},
    {-kHeadStart, 0.7, 1, 1, {XIAOHUANGYU, XIAOCAOYU, REDAIHUANGYU, DAYANJINYU, REDAIZIYU, XIAOCHOUYU}},
    {-kHeadStart, 3.4, 2, 3, {HETUN, HUTOUYU, DENGLONGYU, TIANSHIYU}},
    {-kHeadStart, 2.2, 1, 1, {HETUN, HAIGUI, TIANSHIYU, HUDIEYU, LINGDANGYU, HONGBANCHIYU}},
    {-14, 6.5, 1, 1, {MOGUIYU, JIANYU, JIANYU, SHAYU, SHAYU, JINGYU, DUOBAOYU}},
    {-8, 13, 1, 1, {YUWANG1, YUWANG2, YUWANG3, YUWANG4, YUWANG5, YUWANG6, YUWANG7, YUWANG8, YUWANG9, YUWANG10}},
    {-4, 17, 1, 1, {QIZHI, QIZHI, SHAN, LongZhu, DASANYUAN3}},
    {30, 45, 1, 1, {SDWAZI, SDGUAIZHANG, SDMAOZI}},
    {12, 48, 1, 1, {JINLONG, QIE, LIKUI, PAIBIAN, JinLongCS, XUANGUI, NAJIANVWANG}},
    {40, 140, 1, 1, {SHEYAO}},
    {215, 420, 1, 1, {SHEWANG}},
};

}  // namespace

Stocking::Stocking(FishTable& table)
    : m_table(table), m_sea(table.Get<Sea>()), m_tideDueAt(kFirstTide), m_nextTide(table.Rng().Range(0, Sea::kTides)) {
    for (const Line& line : kTimetable) m_dueAt.push_back(line.first);
    table.On(this, MDM_GF_GAME, SUB_C_TASK_GUO, &Stocking::OnTestCommand);
    if (table.GetServer().Get<FishRooms>().isCalm) return;
    for (double time = -kHeadStart; time < 0; time += kTickGap) ReleaseDue(time);
    table.GetServer().Every(this, kTickGap, &Stocking::Tick);
}

void Stocking::Tick() {
    if (m_sea.Now() >= m_tideDueAt) {
        m_tideDueAt = m_sea.Now() + kTideGap;
        m_sea.StartTide(SceneKind(m_nextTide++ % Sea::kTides));
    }
    if (m_sea.TideSecondsLeft() <= kTideOverlap) return ReleaseDue(m_sea.Now());
    for (double& dueAt : m_dueAt) dueAt += kTickGap;
}

void Stocking::ReleaseDue(double time) {
    Random& rng = m_table.Rng();
    for (size_t index = 0; index < m_dueAt.size(); ++index) {
        if (m_dueAt[index] > time) continue;
        const Line& line = kTimetable[index];
        // Its arrival would cut a tide short, and a client then never ends the tide's music.
        if (line.kinds.front() == SHEWANG && m_sea.TideSecondsLeft() > 0) continue;
        m_dueAt[index] = time + line.gap * rng.Range(1 - kJitter, 1 + kJitter);
        const FishType kind = rng.Pick(line.kinds);
        m_sea.Spawn(kind, rng.Range(line.fewest, line.most + 1), {}, m_sea.Now() - time);
    }
}

void Stocking::OnTestCommand(Player&, const CMD_C_TestScence& command) {
    const bool isKind = command.Value >= 0 && FishType(command.Value) < FISHCOUNT;
    if (command.Type == CMD_C_TestScence::kTide) m_sea.StartTide(SceneKind(command.Value));
    if (command.Type == CMD_C_TestScence::kFish && isKind) m_sea.Spawn(FishType(command.Value));
}

}  // namespace tidehall::practice
