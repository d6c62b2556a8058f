// The bus size; its value is also the index of the bus template and of the bus pool.
#pragma once

enum class BusType : int {
    FourSeater = 0,
    SixSeater = 1,
    TenSeater = 2,
};

inline constexpr bool IsBusType(int value) { return value >= 0 && value <= 2; }

// Seats of a bus type value as level validation counts them: 4, 6, 10, and 0 for any other value.
// At run time a bus's seats come from its template instead.
inline constexpr int SeatsOfType(int value) {
    switch (value) {
        case 0: return 4;
        case 1: return 6;
        case 2: return 10;
        default: return 0;
    }
}
