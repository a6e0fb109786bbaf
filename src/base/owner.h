// Lifetimes: an Owner is anything that deferred work belongs to, and a Lifetime tells whether it is still there.
// Main thread only.
#pragma once

#include <cstdint>
#include <utility>

namespace tidehall {

// A weak, copyable view of one owner's life. A default one has already ended.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : m_state(other.m_state) {
        if (m_state) ++m_state->references;
    }
    Lifetime(Lifetime&& other) noexcept : m_state(std::exchange(other.m_state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(m_state, other.m_state);
        return *this;
    }
    ~Lifetime() {
        if (m_state) Release();
    }

    bool IsAlive() const { return m_state && m_state->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    struct State {
        uint32_t references = 1;
        bool alive = true;
    };
    void Release();

    State* m_state = nullptr;
};

// Derive from it, or hold one as a member to give a group of subscriptions a shorter life than your own.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { EndLife(); }

    const Lifetime& Life() const { return m_life; }
    bool IsAlive() const { return m_life.IsAlive(); }

    // Ends everything owned so far and empties every handle.
    void EndLife() { m_life.m_state->alive = false; }
    // Ends everything owned so far, and starts afresh: for sessions, rounds and pooled objects.
    void RenewLife();

private:
    Lifetime m_life;
};

}  // namespace tidehall
