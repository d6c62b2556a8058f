// The colour indices a level may use: the colour themes have eleven bus colours and twelve passenger colours.
#pragma once

inline constexpr int MaxBusColor = 10;
inline constexpr int MaxPassengerColor = 11;

inline constexpr bool IsBusColor(int color) { return color >= 0 && color <= MaxBusColor; }
inline constexpr bool IsPassengerColor(int color) { return color >= 0 && color <= MaxPassengerColor; }
