// Lets features hang their own state on an object that knows nothing of them: one value of each type.
#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

namespace tidehall::practice {

template <class Holder>
class StateBag {
public:
    // Made on first use: T(holder) where T has such a constructor, or else T{}.
    template <class T>
    T& State() {
        std::shared_ptr<void>& state = m_states[typeid(T)];
        if (!state) {
            if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Holder&>) {
                state = std::make_shared<T>(static_cast<Holder&>(*this));
            } else {
                state = std::make_shared<T>();
            }
        }
        return *static_cast<T*>(state.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> m_states;
};

}  // namespace tidehall::practice
