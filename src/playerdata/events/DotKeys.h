// Keys of the notification dots that player records light.
#pragma once

#include <string>

namespace DotKeys {
inline const std::string shop = "shop";
inline const std::string pumpkin = "pumpkin";
}  // namespace DotKeys
