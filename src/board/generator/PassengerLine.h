// The passenger line of a level, built so that tapping the buses in their clearing order wins it with
// a given number of bays.
#pragma once

#include <vector>

#include "board/generator/ClearingOrder.h"
#include "board/generator/GeneratedLevel.h"
#include "board/generator/SeededRandom.h"

namespace PassengerLine {

struct Style {
    int bays = 3;
    // Chance of sending the next bus to a bay while the line can still board one there: buses waiting in
    // bays make the line ask for colours whose buses are still blocked.
    double tapAhead = 0.0;
    // Board a waiting bus in parts, mixing the colours of the bays in the line.
    bool mixColours = false;
};

// Each passenger boards the first bus (in bay arrival order) of its colour with a seat left, as the
// board seats them; a bus is sent only while a bay is free.
std::vector<int> Build(const GeneratedLevel& level, const std::vector<Departure>& order, const Style& style, SeededRandom& random);

}  // namespace PassengerLine
