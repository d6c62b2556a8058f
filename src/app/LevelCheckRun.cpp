/*
 * Puts a board on the given world, attaches the component that walks the level list, and turns
 * what it found into console lines and an exit code. The start and report halves are separate so
 * that a caller can step the world between them. The blocking run joins the two and does the
 * stepping itself until the walk is done.
 */
#include "app/LevelCheckRun.h"

#include <cstdio>

#include "app/GameStartup.h"
#include "app/ScratchDataDir.h"
#include "board/check/CheckLevelUtils.h"
#include "board/scene/BoardBoot.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"

CheckLevelUtils* StartLevelCheck(Engine::World& world, const LevelCheckOptions& options,
                                 const std::filesystem::path& captureFolder) {
    OpenDiagnosticLog(options.dataDir);
    auto config = PrepareBoard({options.levelList, 1});
    if (!config) {
        std::fprintf(stderr, "busyard: the level list cannot be loaded: %s\n", config.error.c_str());
        return nullptr;
    }
    OpenBoard(world, *config, 1);
    // One frame has to pass here so that the node below is created while the board scene is the
    // active one.
    world.Step(options.fixedDelta);  // the board scene becomes active at the end of this frame

    auto* check = Engine::Node::Create("CheckLevelUtils")->AddComponent<CheckLevelUtils>();
    // The list and the capture folder are set before the walk is started by either call below.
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

int RunLevelCheck(Engine::World& world, const LevelCheckOptions& options) {
    // Declared first so that the folder outlives the walk and is removed on both return paths. Use
    // comes before the board is opened, because the folder has to be set before the world's first
    // DataManager.
    const ScratchDataDir scratch;
    scratch.Use(world);
    CheckLevelUtils* check = StartLevelCheck(world, options);
    if (!check) return 1;
    while (!check->done) world.Step(options.fixedDelta);
    return ReportLevelCheck(*check);
}
