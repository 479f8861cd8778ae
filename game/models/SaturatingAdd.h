#pragma once
// Sums of stored 32-bit values stop at the type's limits instead of wrapping: a stored record may hold
// any value, and a wrapped coin count would turn a rich player poor.
#include <cstdint>
#include <limits>

inline int ClampToInt32(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

inline int SaturatingAdd(int a, int b) {
    return ClampToInt32(std::int64_t{a} + b);
}
