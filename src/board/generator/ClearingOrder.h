// An order in which every bus can leave the lot, each with its way out clear when its turn comes.
#pragma once

#include <optional>
#include <vector>

#include "board/generator/GeneratedLevel.h"
#include "board/generator/SeededRandom.h"

struct Departure {
    int garage = -1;  // -1: a bus of the lot; else the garage that lets it out
    int index = 0;    // index into GeneratedLevel::buses, or the place in the garage's release order

    bool operator==(const Departure&) const = default;
};

namespace ClearingOrder {

// Takes a random free bus at each turn; a garage's next bus stands on its release spot once the one
// before it has gone. When no bus is free, a stuck bus is turned round (same cells) if that frees it.
// Nothing when the lot stays stuck. Headings of `level` may change.
std::optional<std::vector<Departure>> Find(GeneratedLevel& level, SeededRandom& random);

}  // namespace ClearingOrder
