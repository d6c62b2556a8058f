// The save-game file store: one record per identifier, each in its own file, replaced atomically.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class SaveFileStore {
public:
    // Records live in `folder` as "<identifier>.sav"; the folder is made on the first save.
    explicit SaveFileStore(std::filesystem::path folder);

    // Replaces the record; a crash leaves the old record or the new one, never a mix. False, with an
    // error line, when the identifier is not a plain name or the write fails (the old record stays).
    bool Save(std::string_view id, std::string_view bytes) const;
    // The record, or nothing when there is none (or it cannot be read, with an error line).
    std::optional<std::string> Load(std::string_view id) const;
    // Removes the record; true when none is left.
    bool Delete(std::string_view id) const;

    // Identifiers are file names: letters, digits, '_', '-' and '.', not starting with '.', 1..100 long,
    // so no identifier can reach outside the folder.
    static bool IsValidId(std::string_view id);
    std::filesystem::path PathOf(std::string_view id) const;
    const std::filesystem::path& Folder() const { return folder; }

private:
    bool CheckId(std::string_view id) const;

    std::filesystem::path folder;
};

}  // namespace Engine
