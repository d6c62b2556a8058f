// Runs an open board without a window at a fixed time step, for tests, bots and tools: driven by a
// script and/or the built-in player, with a JSON state dump at the end.
#pragma once

#include <string>
#include <vector>

#include "headless/HeadlessOptions.h"
#include "headless/ScriptReader.h"

class ScreenProbe;

namespace Engine {
class World;
}

// Steps `world` (whose game the caller has opened) for `options.frames`, until the level ends or until
// a popup opens, performing `script` and the built-in player's taps; `screens` (null when there are
// none) answers for the interface. Returns 0, or 1 with the reason in `error` when the script stops
// (a tap-ui that cannot reach its node, a wait-popup or --until-popup whose popup never opens) or the
// dump cannot be written. The dump is written in either case.
int RunHeadless(Engine::World& world, const HeadlessOptions& options, const std::vector<ScriptAction>& script,
                const ScreenProbe* screens, std::string& error);
