// Where the screens' sounds go: the sound manager puts its player into the world's services; until
// one is there the screens are silent.
#pragma once

#include <functional>
#include <string_view>

namespace Corvan::Framework {

struct ScreenSound {
    std::function<void(std::string_view clip)> play;
};

// Plays `clip` ("Button") through the current world's ScreenSound, when it has one.
void PlayScreenSound(std::string_view clip);

}  // namespace Corvan::Framework
