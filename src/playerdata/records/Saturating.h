// Counter arithmetic that stops at the int32 limits instead of wrapping round.
#pragma once

#include <climits>

inline int SaturatingAdd(int a, int b) {
    int sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT_MAX : INT_MIN;
}

inline int SaturatingSub(int a, int b) {
    int difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? INT_MAX : INT_MIN;
}
