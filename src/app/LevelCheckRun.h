// The level walk of `busyard --check-levels`: every level of the list laid out in turn, with errors and
// overlapping buses reported. It plays on a scratch data folder: walking moves the level index.
#pragma once

#include <filesystem>
#include <optional>

namespace Engine {
class World;
}

class CheckLevelUtils;

struct LevelCheckOptions {
    std::optional<std::filesystem::path> levelList;  // the shipped list when unset
    std::optional<std::filesystem::path> dataDir;    // where the diagnostic log goes; XDG default when unset
    float fixedDelta = 1.0f / 60.0f;
};

// Lays out every level of the list in turn and reports errors and overlapping buses on stdout.
// Returns 0 when every level is sound, 1 otherwise or when the list cannot be loaded.
int RunLevelCheck(Engine::World& world, const LevelCheckOptions& options);

// The same walk for a run that steps the world itself (the window, which writes a screenshot of each
// level into `captureFolder` when it is set). Null, with the reason on stderr, when the list cannot be
// loaded; the walk runs while the world steps until the check is done.
CheckLevelUtils* StartLevelCheck(Engine::World& world, const LevelCheckOptions& options,
                                 const std::filesystem::path& captureFolder = {});
// Prints the findings of a finished walk; 0 when there were none, else 1.
int ReportLevelCheck(const CheckLevelUtils& check);
