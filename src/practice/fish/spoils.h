// What a catch brings beside its gold: drops, experience with its level-ups, and fame on the marquee.
#pragma once

#include "practice/fish/fish_table.h"

namespace tidehall::practice {

class Spoils : public Owner {
public:
    explicit Spoils(FishTable& table);

private:
    void RollDrop(Catch& caught) const;
    void GainExperience(const Catch& caught) const;
    void SpreadTheNews(const Catch& caught) const;

    FishTable& m_table;
};

}  // namespace tidehall::practice
