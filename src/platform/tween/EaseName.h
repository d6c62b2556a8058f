// Ease names as data files write them ("Linear", "OutBack", …), for templates and tables.
#pragma once

#include <optional>
#include <string_view>

#include "platform/tween/Ease.h"

namespace Engine {

// The ease named exactly like its enumerator, or nothing. "Curve" is refused: a name carries no curve.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Engine
