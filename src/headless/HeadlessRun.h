// Runs an open board without a window at a fixed time step, for tests, bots and tools: driven by a
// script and/or the built-in player, with a JSON state dump at the end.
#pragma once

#include <vector>

#include "headless/HeadlessOptions.h"
#include "headless/ScriptReader.h"

namespace Engine {
class World;
}

// Performs one script action now, through the input path (the window run plays scripts too).
void PerformScriptAction(Engine::World& world, const ScriptAction& action);

// Steps `world` (whose board the caller has opened) for `options.frames` or until the level ends,
// performing `script` and the built-in player's taps. Returns 0, or 1 when the dump cannot be written.
int RunHeadless(Engine::World& world, const HeadlessOptions& options, const std::vector<ScriptAction>& script);
