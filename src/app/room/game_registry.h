// Which manager plays which kind of game: GameRegistry::Instance().Add<FishGameMgr>(ERoomStateIng::Fishing).
#pragma once

#include <map>

#include "app/room/game_base.h"
#include "base/singletion.h"

namespace tidehall {

class GameRegistry : public Singletion<GameRegistry> {
public:
    // The manager is not made until its kind is first entered.
    template <class Manager>
    void Add(uint16_t kind) {
        m_managers[kind] = []() -> GameBase* { return Manager::Instance().Get(); };
    }

    GameBase* Find(uint16_t kind) const {
        const auto found = m_managers.find(kind);
        return found == m_managers.end() ? nullptr : found->second();
    }

private:
    std::map<uint16_t, GameBase* (*)()> m_managers;
};

}  // namespace tidehall
