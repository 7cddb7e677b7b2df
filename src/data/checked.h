// A saved number can be anything. These helpers index and count with one safely.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gravelark {

template <class List>
constexpr bool HasIndex(const List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

// The element at `index`, or null when there is none.
template <class List>
constexpr auto* ElementAt(List& list, int index) {
    return HasIndex(list, index) ? &list[index] : nullptr;
}

template <class List>
constexpr typename List::value_type ValueAt(const List& list, int index,
                                            typename List::value_type fallback = {}) {
    return HasIndex(list, index) ? list[index] : fallback;
}

constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Adds to a balance or a counter, which stops at the limit of its type instead of wrapping.
constexpr void Increase(int& counter, std::int64_t amount = 1) {
    counter = Saturate(counter + amount);
}

}  // namespace gravelark
