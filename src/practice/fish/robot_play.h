// The robots at a fish table: they fire in bursts, catch, now and then use a prop, and come and go.
#pragma once

#include "practice/fish/gunnery.h"

namespace tidehall::practice {

class RobotPlay : public Owner {
public:
    explicit RobotPlay(FishTable& table);

private:
    struct Mind;

    void Equip(Player& robot) const;
    void Tick();
    void Plan(Player& robot, Mind& mind) const;
    void Fire(Player& robot, Mind& mind);
    void Reseat();

    FishTable& m_table;
    Sea& m_sea;
    Gunnery& m_gunnery;
};

}  // namespace tidehall::practice
