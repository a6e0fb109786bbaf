// States registered by id, of which at most one is current. Ids are texts, numbers or enumerations.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/log.h"
#include "framework/core/x_debug.h"

namespace tidehall {

template <class TKey>
class StateMachine;

template <class TKey>
class StateBase {
public:
    explicit StateBase(TKey id) : Id(std::move(id)) {}
    virtual ~StateBase() = default;

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnEnd() {}

    const TKey Id;
    StateMachine<TKey>* Machine = nullptr;
};

// A state may switch, remove itself or clear the machine from inside any of its own calls.
template <class TKey>
class StateMachine {
public:
    using State = std::shared_ptr<StateBase<TKey>>;

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    void AddState(State state) {
        if (!state) return;
        if (Find(state->Id)) return XDebug::LogError("StateMachine Contains State:{}", Printable(state->Id));
        state->Machine = this;
        m_states.push_back(std::move(state));
    }

    template <class T, class... Args>
    void AddState(Args&&... args) {
        AddState(std::make_shared<T>(std::forward<Args>(args)...));
    }

    // These four never call OnEnd.
    void RemoveState(TKey id) {
        if (IsIn(id)) ResetState();
        std::erase_if(m_states, [&](const State& state) { return state->Id == id; });
    }
    void RemoveState(const State& state) {
        if (state) RemoveState(state->Id);
    }
    void Clear() {
        ResetState();
        m_states.clear();
    }
    void ResetState() { m_current = nullptr; }

    TKey GetStateId() const { return m_current ? m_current->Id : TKey(); }
    bool IsIn(const TKey& id) const { return m_current && m_current->Id == id; }

    // Going to the current state does nothing.
    void GoState(const TKey& id) {
        const State next = Find(id);
        if (!next) return Log::Error("StateMachine no state:{}", Printable(id));
        if (next == m_current) return;
        if (const State ending = m_current) ending->OnEnd();
        m_current = next;
        next->OnEnter();
    }

    void OnUpdate() {
        if (const State running = m_current) running->OnUpdate();
    }

private:
    State Find(const TKey& id) const {
        for (const State& state : m_states) {
            if (state->Id == id) return state;
        }
        return nullptr;
    }

    static auto Printable(const TKey& id) {
        if constexpr (std::is_enum_v<TKey>) {
            return static_cast<int>(id);
        } else {
            return id;
        }
    }

    std::vector<State> m_states;
    State m_current;
};

}  // namespace tidehall
