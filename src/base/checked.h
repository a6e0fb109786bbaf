// Arithmetic and indexing that are safe with values from the wire.
#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

namespace tidehall {

// Money stops at the ends of its range instead of wrapping.
constexpr int64_t kMostMoney = std::numeric_limits<int64_t>::max();

constexpr int64_t AddMoney(int64_t a, int64_t b) {
    int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b < 0 ? -kMostMoney : kMostMoney) : sum;
}

constexpr int64_t SubtractMoney(int64_t a, int64_t b) {
    int64_t difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? (b < 0 ? kMostMoney : -kMostMoney) : difference;
}

// Adds up a range of amounts, stopping at the ends of the range as AddMoney does.
constexpr int64_t SumMoney(const auto& amounts) {
    int64_t sum = 0;
    for (const int64_t amount : amounts) sum = AddMoney(sum, amount);
    return sum;
}

constexpr int64_t MultiplyMoney(int64_t a, int64_t b) {
    int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? ((a < 0) != (b < 0) ? -kMostMoney : kMostMoney) : product;
}

// The nearest value that T holds.
template <class T, class From>
constexpr T Saturate(From value) {
    if (std::cmp_less(value, std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (std::cmp_greater(value, std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

constexpr bool HasIndex(const auto& items, auto index) {
    return std::cmp_greater_equal(+index, 0) && std::cmp_less(+index, std::size(items));
}

// The item at the index, or null.
constexpr auto* At(auto& items, auto index) {
    return HasIndex(items, index) ? &items[static_cast<size_t>(index)] : nullptr;
}

}  // namespace tidehall
