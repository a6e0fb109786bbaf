// A weak reference to an Owner: what anything that outlives a call holds in place of a pointer.
#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "base/owner.h"

namespace tidehall {

// Throws std::logic_error, which the nearest Guarded call logs.
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

// T may be incomplete wherever a handle is only stored, copied or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_object(object), m_life(object ? object->Life() : Lifetime()) {}
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // Null once the object has gone.
    T* Get() const { return m_life.IsAlive() ? m_object : nullptr; }
    explicit operator bool() const { return m_life.IsAlive(); }

    T* operator->() const {
        if (!m_life.IsAlive()) ThrowEmptyHandle(typeid(T*));
        return m_object;
    }
    T& operator*() const { return *operator->(); }

    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* m_object = nullptr;
    Lifetime m_life;
};

}  // namespace tidehall
