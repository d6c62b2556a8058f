// The XDG data directory of the game.
#include "platform/storage/DataDirectory.h"

#include <cstdlib>

namespace Engine {

std::filesystem::path DefaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rule: a relative value is invalid and ignored.
    if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "busyard";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "busyard";
    return std::filesystem::path("busyard-data");
}

}  // namespace Engine
