// Decides which fish and tides come when, so that the sea is full from the first second. It also obeys the test
// commands.
#pragma once

#include "net/protocol/records/fish_requests.h"
#include "practice/fish/sea.h"

namespace tidehall::practice {

class Stocking : public Owner {
public:
    explicit Stocking(FishTable& table);

private:
    void Tick();
    // Releases what is due by that time of the sea's clock, which may lie in the past.
    void ReleaseDue(double time);
    void OnTestCommand(Player& player, const CMD_C_TestScence& command);

    FishTable& m_table;
    Sea& m_sea;
    // For each line of the timetable.
    std::vector<double> m_dueAt;
    double m_tideDueAt;
    int m_nextTide;
};

}  // namespace tidehall::practice
