// Where the content folder (levels, tables, popups, settings) is found at run time.
#pragma once

#include <filesystem>
#include <string_view>

namespace Engine::Assets {

// The assets folder: $BUSYARD_ASSETS when set; else <exe dir>/../../../assets when that exists (a binary
// in build/<preset>/bin of a checkout); else the source tree's assets folder known at compile time.
std::filesystem::path Root();

// Root() / relative, e.g. Path("GameLevels/LevelList.json").
std::filesystem::path Path(std::string_view relative);

}  // namespace Engine::Assets
