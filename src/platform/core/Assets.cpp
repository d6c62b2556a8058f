// Finds the assets folder from the environment, the executable's place, or the build's source tree.
#include "platform/core/Assets.h"

#include <cstdlib>
#include <system_error>

namespace Engine::Assets {

std::filesystem::path Root() {
    if (const char* env = std::getenv("BUSYARD_ASSETS"); env && *env) return env;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = (exe.parent_path() / "../../../assets").lexically_normal();
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
    return BUSYARD_SOURCE_ASSETS;
}

std::filesystem::path Path(std::string_view relative) { return Root() / relative; }

}  // namespace Engine::Assets
