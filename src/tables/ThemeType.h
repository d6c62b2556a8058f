// The scenery types that dress the lot. None is the bare lot: no scenery object has it.
#pragma once

enum class ThemeType { None = 0, Paris = 1, Boat = 2, Market = 3, Hallowen = 4, Rome = 5, Japan = 6 };

// A type that scenery or a table row may name (None is neither).
constexpr bool IsSceneryType(int value) { return value >= 1 && value <= 6; }
