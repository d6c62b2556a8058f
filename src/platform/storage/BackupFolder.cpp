// Dated, never-overwritten backup files.
#include "platform/storage/BackupFolder.h"

#include <ctime>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace Engine {

BackupFolder::BackupFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

// Builds the name from the label and the UTC time to the second, then tries numbered variants
// until one is free. A second backup with the same label in the same second ends in "-2.bak", a
// third in "-3.bak". The name is only checked, not reserved; Keep writes the file straight after.
std::filesystem::path BackupFolder::FreshName(std::string_view label) const {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string stem = fmt::format("{}-{}", label, stamp);
    std::filesystem::path candidate = folder / (stem + ".bak");
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) candidate = folder / fmt::format("{}-{}.bak", stem, n);
    return candidate;
}

std::optional<std::filesystem::path> BackupFolder::Keep(std::string_view label, std::string_view bytes) const {
    const std::filesystem::path file = FreshName(label);
    if (!WriteFileAtomically(file, bytes)) return std::nullopt;
    return file;
}

std::optional<std::filesystem::path> BackupFolder::KeepFile(const std::filesystem::path& file) const {
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) {
        Log::Error("Cannot back up {}: it cannot be read", file.string());
        return std::nullopt;
    }
    // The label is the file name with its extension but without its folder, so "save.json" becomes
    // "save.json-<stamp>.bak".
    return Keep(file.filename().string(), *bytes);
}

}  // namespace Engine
