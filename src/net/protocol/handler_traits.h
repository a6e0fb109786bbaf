// Lets a message handler say by its last parameter what it wants: a record, the bare payload as a ByteView, or nothing.
#pragma once

#include <functional>
#include <type_traits>

#include "net/protocol/packet_base.h"
#include "net/protocol/packet_info.h"

namespace tidehall {
namespace detail {

template <class... Args>
struct LastOf {
    using Type = typename decltype((std::type_identity<void>{}, ..., std::type_identity<std::decay_t<Args>>{}))::type;
};

template <class F>
struct LastParameter : LastParameter<decltype(&F::operator())> {};
template <class R, class C, class... Args>
struct LastParameter<R (C::*)(Args...)> : LastOf<Args...> {};
template <class R, class C, class... Args>
struct LastParameter<R (C::*)(Args...) const> : LastOf<Args...> {};

}  // namespace detail

// Wraps a member function of `owner`, or a lambda, so that it is called with (Lead..., ByteView).
template <class... Lead, class T, class F>
auto DecodingHandler([[maybe_unused]] T* owner, F handler) {
    using Wanted = typename detail::LastParameter<F>::Type;
    return [=](Lead... lead, [[maybe_unused]] ByteView payload) mutable {
        const auto call = [&](auto&... last) {
            if constexpr (std::is_member_function_pointer_v<F>) {
                (owner->*handler)(lead..., last...);
            } else {
                handler(lead..., last...);
            }
        };
        if constexpr (Packet<Wanted>) {
            Wanted record = Deserialize<Wanted>(payload);
            call(record);
        } else if constexpr (std::is_same_v<Wanted, ByteView>) {
            call(payload);
        } else {
            call();
        }
    };
}

}  // namespace tidehall
