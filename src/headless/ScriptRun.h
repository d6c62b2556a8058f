// Plays a read script into the world frame by frame: taps are injected before the frame that reads
// them, and a wait-popup holds the lines after it until the popup is open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "headless/ScriptReader.h"

class ScreenProbe;

namespace Engine {
class World;
}

class ScriptRun {
public:
    // `name` is the script's file name in messages; `probe` may be null when no screens exist.
    ScriptRun(const std::vector<ScriptAction>& actions, std::string name, const ScreenProbe* probe);

    // Performs the actions due before frame `frame` runs. A tap-ui that cannot reach its node stops
    // the script: the reason, naming the line, comes back.
    std::optional<std::string> BeforeFrame(Engine::World& world, int frame);
    // How many actions (waits included) have been performed, from the start of the script.
    size_t ActionsDone() const { return next; }
    // At the end of the run: why the script did not finish (a popup it waits for never opened), if so.
    std::optional<std::string> Unfinished(int framesRun) const;

private:
    std::string Where(const ScriptAction& action) const;

    const std::vector<ScriptAction>& actions;
    std::string name;
    const ScreenProbe* probe;
    size_t next = 0;
    int base = 0;  // the frame the current lines count from
    int lastTapFrame = -1;
};
