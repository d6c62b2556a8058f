// Runs the game without a window at a fixed time step, for tests, bots and tools: one level of a list,
// driven by a script and/or the built-in player, with a JSON state dump at the end.
#pragma once

#include "headless/HeadlessOptions.h"

namespace Engine {
class World;
}

// Plays `options.level` on `world`. Returns the process exit code: 0 when the run completes whatever
// its result, 1 when the level or the script cannot be loaded (the reason on stderr).
int RunHeadless(Engine::World& world, const HeadlessOptions& options);

class CheckLevelUtils;

// Lays out every level of the list in turn and reports errors and overlapping buses on stdout.
// Returns 0 when every level is sound, 1 otherwise or when the list cannot be loaded.
int RunLevelCheck(Engine::World& world, const HeadlessOptions& options);

// The same walk for a run that steps the world itself (the window, which writes a screenshot of each
// level into `captureFolder` when it is set). Null, with the reason on stderr, when the list cannot be
// loaded; the walk runs while the world steps until the check is done.
CheckLevelUtils* StartLevelCheck(Engine::World& world, const HeadlessOptions& options,
                                 const std::filesystem::path& captureFolder = {});
// Prints the findings of a finished walk; 0 when there were none, else 1.
int ReportLevelCheck(const CheckLevelUtils& check);
