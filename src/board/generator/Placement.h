// Laying buses and garages out on the lot grid without overlap.
#pragma once

#include <optional>
#include <vector>

#include "board/generator/GeneratedLevel.h"
#include "board/generator/SeededRandom.h"

namespace Placement {

struct Shape {
    int lotBuses = 0;             // buses standing on the lot
    std::vector<int> garageLoads; // buses in each garage
    std::vector<int> types;       // bus types to draw from (BusType values)
};

// Garages first (each with its lane free and a way out to the border that no other garage crosses),
// then the buses: spread out when the lot is roomy, packed row by row when it is nearly full. Types and
// headings are drawn; colours and the line are left empty. Nothing when the buses do not fit.
std::optional<GeneratedLevel> LayOut(const Shape& shape, SeededRandom& random);

}  // namespace Placement
