// The loading screens' "Loading", "Loading.", "Loading..", "Loading..." line.
#pragma once

#include "platform/coroutine/Task.h"

namespace Engine {
class Text;
}

// Shows each loading term for 0.3 s of game time, round and round, until its owner goes. A null text
// waits without showing anything.
Engine::Task CycleLoadingText(Engine::Text* text);
