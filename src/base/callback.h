// Calls that end with their owner: one (Callback) or many (CallbackList). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/guard.h"
#include "base/owner.h"

namespace tidehall {

// Written `{this, &Window::OnAnswer}` or `{this, [this] { ... }}`. The target may also take no arguments at all.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class F>
    Callback(T* owner, F target) : m_life(owner->Life()) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            if constexpr (std::is_invocable_v<F, T*, Args...>) {
                m_call = [owner, target](Args... args) { (owner->*target)(std::forward<Args>(args)...); };
            } else {
                m_call = [owner, target](Args...) { (owner->*target)(); };
            }
        } else if constexpr (std::is_invocable_v<F&, Args...>) {
            m_call = std::move(target);
        } else {
            m_call = [target = std::move(target)](Args...) mutable { target(); };
        }
    }

    // Whether a target was given, even if its owner has gone since.
    bool IsSet() const { return static_cast<bool>(m_call); }
    // Whether a call would reach the target.
    explicit operator bool() const { return m_life.IsAlive(); }
    bool IsOwnedBy(const Owner* owner) const { return m_life == owner->Life(); }
    const Lifetime& Life() const { return m_life; }

    // Does nothing once the owner has gone. The target may reassign or destroy this callback.
    void operator()(Args... args) const {
        if (!m_life.IsAlive()) return;
        const auto call = m_call;
        Guarded([&] { call(std::forward<Args>(args)...); });
    }

private:
    template <class...>
    friend class CallbackList;

    Lifetime m_life;
    std::function<void(Args...)> m_call;
};

// Runs its callbacks in the order they were added. While it is raised it may be changed or destroyed: a callback
// removed meanwhile no longer runs, and one added meanwhile first runs on the next raise.
template <class... Args>
class CallbackList {
public:
    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;
    ~CallbackList() { Clear(); }

    template <class T, class F>
    void Add(T* owner, F target) {
        Add(Callback<Args...>(owner, std::move(target)));
    }

    void Add(Callback<Args...> callback) {
        if (!callback) return;
        if (!m_state) m_state = std::make_shared<State>();
        m_state->Sweep();
        m_state->entries.push_back(std::make_unique<Callback<Args...>>(std::move(callback)));
    }

    void Remove(const Owner* owner) {
        RemoveIf([owner](const auto& entry) { return entry.IsOwnedBy(owner); });
    }

    void Clear() {
        RemoveIf([](const auto&) { return true; });
    }

    // The callbacks whose owners are still there.
    size_t Size() const {
        size_t size = 0;
        if (m_state) {
            for (const auto& entry : m_state->entries) size += entry->m_life.IsAlive();
        }
        return size;
    }

    void operator()(Args... args) const {
        const std::shared_ptr<State> state = m_state;
        if (!state) return;
        ++state->raising;
        for (size_t i = 0, count = state->entries.size(); i < count; ++i) {
            const Callback<Args...>& entry = *state->entries[i];
            if (entry) Guarded([&] { entry.m_call(args...); });
        }
        --state->raising;
    }

private:
    struct State {
        std::vector<std::unique_ptr<Callback<Args...>>> entries;
        int raising = 0;

        void Sweep() {
            if (raising == 0) std::erase_if(entries, [](const auto& entry) { return !*entry; });
        }
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!m_state) return;
        for (auto& entry : m_state->entries) {
            if (matches(*entry)) entry->m_life = {};
        }
        m_state->Sweep();
    }

    std::shared_ptr<State> m_state;
};

}  // namespace tidehall
