// Where the game keeps its data when no folder is given.
#pragma once

#include <filesystem>

namespace Engine {

// $XDG_DATA_HOME/busyard, else ~/.local/share/busyard, else ./busyard-data when there is no home.
std::filesystem::path DefaultDataDirectory();

}  // namespace Engine
