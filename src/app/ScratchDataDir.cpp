/*
 * Names, empties, creates and finally deletes one temporary folder per object, and points a
 * world's player data at it.
 */
#include "app/ScratchDataDir.h"

#include <random>
#include <string>

#include "playerdata/data/DataManager.h"

ScratchDataDir::ScratchDataDir() {
    static int counter = 0;
    static const unsigned processTag = std::random_device{}();  // keeps programs running side by side apart
    // Objects of one process share the tag and differ by the counter, so the first two folders end
    // in "-0" and "-1".
    path = std::filesystem::temp_directory_path() /
           ("busyard-scratch-" + std::to_string(processTag) + "-" + std::to_string(counter++));
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::create_directories(path, ignored);
}

void ScratchDataDir::Use(Engine::World& world) const { DataManager::Configure(world, {.dataDir = path}); }

ScratchDataDir::~ScratchDataDir() {
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
