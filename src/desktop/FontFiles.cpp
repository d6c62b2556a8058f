/*
 * Fills the four font paths from the settings and checks that a regular file stands at each, so a
 * wrong path is reported under the name of its setting.
 */
#include "desktop/FontFiles.h"

#include <filesystem>

#include "platform/core/Settings.h"

namespace Desktop {

bool FontFiles::Load(const Engine::Settings& settings, std::string& error) {
    struct Entry {
        const char* key;
        const char* fallback;
        std::string* path;
    };
    const Entry entries[] = {
        {"fonts.display", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", &display},
        {"fonts.body", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &body},
        {"fonts.icon", "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf", &icon},
        {"fonts.emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", &emoji},
    };
    // Stops at the first missing file: its path is already stored, while the members after it keep
    // what they held.
    for (const Entry& e : entries) {
        *e.path = settings.GetString(e.key, e.fallback);
        // With an error code the check returns false on a filesystem error instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*e.path, ec)) {
            error = "font setting \"" + std::string(e.key) + "\": no font file at " + *e.path;
            return false;
        }
    }
    return true;
}

}  // namespace Desktop
