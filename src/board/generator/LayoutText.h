// A generated level as a layout file (the format of assets/Layouts), for a designer to open and edit.
#pragma once

#include <string>

#include "board/generator/GeneratedLevel.h"

namespace LayoutText {

// `name` is the layout's name ("Level 12"). Buses stand in one group, garages in another, one node a line.
std::string Write(const GeneratedLevel& level, const std::string& name);

}  // namespace LayoutText
