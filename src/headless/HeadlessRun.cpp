/*
 * Runs the opened game frame by frame without a window and turns the outcome into an exit code.
 * Each frame goes through the script, then the built-in player, then the world's step, then the
 * digest, so taps act on the step that follows them. Finished decides when to stop, and the
 * report, digest and state dump come after the loop on every path.
 */
#include "headless/HeadlessRun.h"

#include <cstdio>
#include <optional>

#include "board/gameplay/Gameplay.h"
#include "headless/AutoPlayer.h"
#include "headless/ScreenProbe.h"
#include "headless/ScriptRun.h"
#include "headless/StateDigest.h"
#include "headless/StateDump.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

bool OutOfTime(const Engine::World& world) { return world.time.time >= HeadlessOptions::MaxGameSeconds; }

bool Finished(const Engine::World& world, const HeadlessOptions& options, const ScreenProbe* screens, int framesRun) {
    // A popup to wait for takes precedence over untilEnd, and both ignore the frame count.
    if (options.untilPopup) return (screens && screens->IsPopupOpen(*options.untilPopup)) || OutOfTime(world);
    if (!options.untilEnd) return framesRun >= options.frames;
    const Gameplay* gameplay = Gameplay::Instance();
    return (gameplay && gameplay->result != BoardResult::Playing) || OutOfTime(world);
}

std::string RunLength(const HeadlessOptions& options) {
    if (options.untilPopup) return "until popup " + *options.untilPopup + " opens";
    return options.untilEnd ? std::string("until the end") : std::to_string(options.frames) + " frames";
}

}  // namespace

int RunHeadless(Engine::World& world, const HeadlessOptions& options, const std::vector<ScriptAction>& script,
                const ScreenProbe* screens, std::string& error) {
    Engine::Log::Info("Headless run: level {}, {} in steps of {:.4f} s, seed {}", Gameplay::LevelNumber(), RunLength(options),
                      options.fixedDelta, options.seed);
    AutoPlayer player(screens);
    StateDigest digest;
    ScriptRun scripted(script, options.script ? options.script->string() : std::string("script"), screens);
    std::optional<std::string> stopped;
    int frame = 0;
    // The test comes before the frame: frames = 2 steps frames 0 and 1, and 0 steps none.
    for (; !Finished(world, options, screens, frame); ++frame) {
        // A message from the script ends the run before this frame is stepped, and frame keeps its
        // number.
        if ((stopped = scripted.BeforeFrame(world, frame))) break;
        if (options.autoplay) player.Frame(world);
        world.Step(options.fixedDelta);
        if (options.digest) digest.AddFrame(world);
    }
    if (!stopped) stopped = scripted.Unfinished(frame);
    // The loop also ends when game time runs out, so the popup is looked up once more to tell the
    // two apart.
    if (!stopped && options.untilPopup && !(screens && screens->IsPopupOpen(*options.untilPopup)))
        stopped = "--until-popup " + *options.untilPopup + ": the popup never opened in " +
                  std::to_string(static_cast<int>(HeadlessOptions::MaxGameSeconds)) + " s of game time";
    Engine::Log::Info("Headless run done at frame {}, game time {:.3f} s", world.time.frameCount, world.time.time);
    if (options.digest) std::printf("digest %s\n", digest.Hex().c_str());
    // Written even after a stopped run, so the state at the stop can be examined.
    const bool dumped = !options.dumpState || WriteStateDump(world, *options.dumpState, screens);
    // The reason for stopping wins when the dump failed as well.
    if (stopped) error = *stopped;
    else if (!dumped) error = options.dumpState->string() + ": the state dump could not be written";
    return stopped || !dumped ? 1 : 0;
}
