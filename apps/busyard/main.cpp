// busyard: the game. `--headless` runs it without a window at a fixed time step.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "headless/HeadlessRun.h"
#include "platform/core/World.h"

int main(int argc, char** argv) {
    CLI::App app{"Busyard: tap the buses out of the lot and seat every passenger."};
    app.set_version_flag("--version", std::string("busyard ") + BUSYARD_VERSION);
    bool headless = false;
    HeadlessOptions options;
    app.add_flag("--headless", headless, "Run without a window at a fixed time step");
    app.add_option("--frames", options.frames, "Frames to run, then exit")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "Seed of the shared random generator");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);
        std::fprintf(stderr, "busyard: %s\nusage: busyard [--headless] [--frames N] [--seed N] [--version] [--help]\n",
                     e.what());
        return 2;
    }
    Engine::World world({.seed = options.seed});
    return RunHeadless(world, options);
}
