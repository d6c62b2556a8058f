#include "headless/HeadlessRun.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

int RunHeadless(Engine::World& world, const HeadlessOptions& options) {
    Engine::Log::Info("Headless run: {} frames of {:.4f} s, seed {}", options.frames, options.fixedDelta, options.seed);
    for (int i = 0; i < options.frames; ++i) world.Step(options.fixedDelta);
    Engine::Log::Info("Headless run done at frame {}, game time {:.3f} s", world.time.frameCount, world.time.time);
    return 0;
}
