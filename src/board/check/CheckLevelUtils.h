// The level walk-through: lays out every level of a list in turn on the live board and reports what
// went wrong (levels that do not decode, lay-out errors, buses that overlap).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "board/level/LevelListSo.h"
#include "platform/scene/Behaviour.h"

class CheckLevelUtils : public Engine::Behaviour {
public:
    // True while a walk runs: bus contacts are logged as "Collision 1:" / "Collision 2:" errors.
    static inline bool ischecking = false;

    LevelListSo levelList;
    std::filesystem::path pathCaptruePath;  // folder of the screenshots Capture writes, one per level

    // One line per level with a problem.
    struct Finding {
        int level = 0;  // 1-based
        std::string message;
    };
    std::vector<Finding> findings;
    bool done = false;

    // Walks the list without screenshots.
    void Check();
    // Walks the list writing "Level_<n>.png" into pathCaptruePath for each level (needs a window).
    void Capture();

private:
    Engine::Task Walk(bool capture);
};
