// Where the screens' sounds go: the world's sound manager, when it has one; until then the screens are
// silent.
#pragma once

#include <string_view>

namespace Corvan::Framework {

// Plays `clip` ("Button") through the current world's AudioManager, when it has one.
void PlayScreenSound(std::string_view clip);

}  // namespace Corvan::Framework
