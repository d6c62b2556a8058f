// A folder of dated copies of stored data, kept before anything overwrites or wipes the original.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

class BackupFolder {
public:
    explicit BackupFolder(std::filesystem::path folder);

    // Writes `bytes` to a new file "<label>-<UTC date and time>[-n].bak"; an existing backup is never
    // replaced. The path written, or nothing (with an error line).
    std::optional<std::filesystem::path> Keep(std::string_view label, std::string_view bytes) const;
    // Copies an existing file the same way, named after it.
    std::optional<std::filesystem::path> KeepFile(const std::filesystem::path& file) const;

    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path FreshName(std::string_view label) const;

    std::filesystem::path folder;
};

}  // namespace Engine
