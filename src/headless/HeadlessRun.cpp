#include "headless/HeadlessRun.h"

#include <cstdio>
#include <vector>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "headless/AutoPlayer.h"
#include "headless/BoardTaps.h"
#include "headless/StateDigest.h"
#include "headless/StateDump.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"

void PerformScriptAction(Engine::World& world, const ScriptAction& action) {
    if (action.kind == ScriptAction::Kind::Tap) {
        BoardTaps::Tap(world, BoardTaps::FromReferenceScreen(world, action.point));
        return;
    }
    const Gameplay* gameplay = Gameplay::Instance();
    const Car* car = gameplay && action.entry < static_cast<int>(gameplay->entryCars.size())
                         ? gameplay->entryCars[static_cast<size_t>(action.entry)]
                         : nullptr;
    if (!car || !BoardTaps::TapBus(world, *car))
        Engine::Log::Warning("Script frame {}: no bus from entry {} on the board, tap-bus skipped", action.frame,
                             action.entry);
}

namespace {

bool Finished(const Engine::World& world, const HeadlessOptions& options, int framesRun) {
    if (!options.untilEnd) return framesRun >= options.frames;
    const Gameplay* gameplay = Gameplay::Instance();
    return (gameplay && gameplay->result != BoardResult::Playing) || world.time.time >= HeadlessOptions::MaxGameSeconds;
}

}  // namespace

int RunHeadless(Engine::World& world, const HeadlessOptions& options, const std::vector<ScriptAction>& script) {
    Engine::Log::Info("Headless run: level {}, {} of {:.4f} s, seed {}", Gameplay::LevelNumber(),
                      options.untilEnd ? std::string("until the end") : std::to_string(options.frames) + " frames",
                      options.fixedDelta, options.seed);
    AutoPlayer player;
    StateDigest digest;
    size_t next = 0;
    for (int frame = 0; !Finished(world, options, frame); ++frame) {
        for (; next < script.size() && script[next].frame <= frame; ++next) PerformScriptAction(world, script[next]);
        if (options.autoplay) player.Frame(world);
        world.Step(options.fixedDelta);
        if (options.digest) digest.AddFrame(world);
    }
    Engine::Log::Info("Headless run done at frame {}, game time {:.3f} s", world.time.frameCount, world.time.time);
    if (options.digest) std::printf("digest %s\n", digest.Hex().c_str());
    return !options.dumpState || WriteStateDump(world, *options.dumpState) ? 0 : 1;
}
