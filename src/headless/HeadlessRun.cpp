#include "headless/HeadlessRun.h"

#include <cstdio>
#include <vector>

#include "board/car/Car.h"
#include "board/check/CheckLevelUtils.h"
#include "board/gameplay/Gameplay.h"
#include "board/scene/BoardBoot.h"
#include "headless/AutoPlayer.h"
#include "headless/BoardTaps.h"
#include "headless/GameStartup.h"
#include "headless/ScratchDataDir.h"
#include "headless/ScriptReader.h"
#include "headless/StateDump.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"

namespace {

int Refuse(const std::string& reason) {
    std::fprintf(stderr, "busyard: %s\n", reason.c_str());
    return 1;
}

void Perform(Engine::World& world, const ScriptAction& action) {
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

bool Finished(const Engine::World& world, const HeadlessOptions& options, int framesRun) {
    if (!options.untilEnd) return framesRun >= options.frames;
    const Gameplay* gameplay = Gameplay::Instance();
    return (gameplay && gameplay->result != BoardResult::Playing) || world.time.time >= HeadlessOptions::MaxGameSeconds;
}

}  // namespace

int RunHeadless(Engine::World& world, const HeadlessOptions& options) {
    std::vector<ScriptAction> script;
    if (options.script) {
        auto read = ReadScriptFile(*options.script);
        if (!read) return Refuse(read.error);
        script = std::move(*read);
    }
    if (std::string error; !StartGame(world, {options.level, options.levelList, options.dataDir, options.resetData}, error))
        return Refuse(error);
    Engine::Log::Info("Headless run: level {}, {} of {:.4f} s, seed {}", Gameplay::LevelNumber(),
                      options.untilEnd ? std::string("until the end") : std::to_string(options.frames) + " frames",
                      options.fixedDelta, options.seed);
    AutoPlayer player;
    size_t next = 0;
    for (int frame = 0; !Finished(world, options, frame); ++frame) {
        for (; next < script.size() && script[next].frame <= frame; ++next) Perform(world, script[next]);
        if (options.autoplay) player.Frame(world);
        world.Step(options.fixedDelta);
    }
    Engine::Log::Info("Headless run done at frame {}, game time {:.3f} s", world.time.frameCount, world.time.time);
    const bool dumped = !options.dumpState || WriteStateDump(world, *options.dumpState);
    QuitGame();
    return dumped ? 0 : 1;
}

CheckLevelUtils* StartLevelCheck(Engine::World& world, const HeadlessOptions& options,
                                 const std::filesystem::path& captureFolder) {
    OpenDiagnosticLog(options.dataDir);
    auto config = PrepareBoard({options.levelList, 1});
    if (!config) {
        Refuse("the level list cannot be loaded: " + config.error);
        return nullptr;
    }
    OpenBoard(world, *config, 1);
    world.Step(options.fixedDelta);  // the board scene becomes active at the end of this frame

    auto* check = Engine::Node::Create("CheckLevelUtils")->AddComponent<CheckLevelUtils>();
    check->levelList = (*config)->levelList;
    check->pathCaptruePath = captureFolder;
    if (captureFolder.empty())
        check->Check();
    else
        check->Capture();
    return check;
}

int ReportLevelCheck(const CheckLevelUtils& check) {
    const int levels = static_cast<int>(check.levelList.WapperList.size());
    for (const CheckLevelUtils::Finding& finding : check.findings)
        std::printf("level %d: %s\n", finding.level, finding.message.c_str());
    std::printf("%d levels checked, %zu problems\n", levels, check.findings.size());
    return check.findings.empty() ? 0 : 1;
}

int RunLevelCheck(Engine::World& world, const HeadlessOptions& options) {
    const ScratchDataDir scratch;  // walking the levels moves the level index: not the player's
    CheckLevelUtils* check = StartLevelCheck(world, options);
    if (!check) return 1;
    while (!check->done) world.Step(options.fixedDelta);
    return ReportLevelCheck(*check);
}
