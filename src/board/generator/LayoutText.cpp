/*
 * Streams a generated level out as JSON, with the line of colours first and then the groups of
 * placed nodes. Write does the nesting and the commas, while the helpers turn headings, numbers
 * and lists into text. Positions and yaws come from LotGrid, so the text holds board coordinates
 * instead of cells.
 */
#include "board/generator/LayoutText.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "board/generator/LotGrid.h"
#include "board/level/BusType.h"

namespace LayoutText {
namespace {

// Two decimals, as level texts keep them, without trailing zeros; never "-0".
std::string Number(float value) {
    // Smaller values would print as 0.00 or -0.00, so they leave here as a plain 0.
    if (std::fabs(value) < 0.005f) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    // The point ends the trimming loop, so zeros before it survive: 90.00 becomes "90." and then
    // "90", and 2.50 becomes "2.5".
    if (s.back() == '.') s.pop_back();
    return s;
}

const char* HeadingName(Heading heading) {
    switch (heading) {
        case Heading::Up: return "Up";
        case Heading::Right: return "Right";
        case Heading::Down: return "Down";
        case Heading::Left: return "Left";
    }
    return "Up";
}

std::string IntList(const std::vector<int>& values) {
    std::string s = "[";
    for (size_t i = 0; i < values.size(); ++i) s += (i ? ", " : "") + std::to_string(values[i]);
    return s + "]";
}

std::string Placing(glm::vec2 centre, Heading heading) {
    // The grid's y is the board's z, hence the fixed 0 for height between the two.
    return "\"position\": [" + Number(centre.x) + ", 0, " + Number(centre.y) + "], \"yaw\": " + Number(LotGrid::Yaw(heading));
}

}  // namespace

std::string Write(const GeneratedLevel& level, const std::string& name) {
    std::ostringstream out;
    out << "{\n  \"name\": \"" << name << "\",\n  \"colorIndexs\": " << IntList(level.line) << ",\n  \"children\": [\n";
    out << "    {\"name\": \"Group Lot\", \"children\": [\n";
    for (size_t i = 0; i < level.buses.size(); ++i) {
        const GridBus& bus = level.buses[i];
        // Labels count from 1. The separator is left out after the last node, as JSON allows no
        // trailing comma.
        out << "      {\"name\": \"Bus " << i + 1 << " colour " << bus.colour << " " << SeatsOfType(bus.type) << " "
            << HeadingName(bus.heading) << "\", \"bus\": {\"type\": " << bus.type << ", \"color\": " << bus.colour << "}, "
            << Placing(LotGrid::CentreOf(bus), bus.heading) << "}" << (i + 1 < level.buses.size() ? "," : "") << "\n";
    }
    out << "    ]}";
    // The bus group was closed without a comma or line end, so this optional group can bring its
    // own.
    if (!level.garages.empty()) {
        out << ",\n    {\"name\": \"Group Garages\", \"children\": [\n";
        for (size_t g = 0; g < level.garages.size(); ++g) {
            const GridGarage& garage = level.garages[g];
            out << "      {\"name\": \"Garage " << g + 1 << " " << HeadingName(garage.heading) << "\", \"garage\": {\"types\": "
                << IntList(garage.types) << ", \"colors\": " << IntList(garage.colours) << "}, "
                << Placing(LotGrid::CentreOf(garage), garage.heading) << "}" << (g + 1 < level.garages.size() ? "," : "") << "\n";
        }
        out << "    ]}";
    }
    out << "\n  ]\n}\n";
    return out.str();
}

}  // namespace LayoutText
