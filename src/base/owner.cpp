/*
 * Frees a life's state with its last handle, and renews an owner's life.
 */
#include "base/owner.h"

namespace tidehall {

void Lifetime::Release() {
    if (--m_state->references == 0) delete m_state;
}

Owner::Owner() {
    m_life.m_state = new Lifetime::State;
}

void Owner::RenewLife() {
    // Only the owner's own handle is left, so nobody can see an ended life return.
    if (m_life.m_state->references == 1) {
        m_life.m_state->alive = true;
        return;
    }
    EndLife();
    Lifetime fresh;
    fresh.m_state = new Lifetime::State;
    m_life = std::move(fresh);
}

}  // namespace tidehall
