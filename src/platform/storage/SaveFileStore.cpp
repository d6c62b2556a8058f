// Save-game records as files.
#include "platform/storage/SaveFileStore.h"

#include <algorithm>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace Engine {

// Maps a record identifier to one file in the folder and leaves the reading and writing to the
// atomic-file helpers. Save, Load and Delete each pass CheckId before PathOf builds a path, and
// the folder is the only state.
SaveFileStore::SaveFileStore(std::filesystem::path folder) : folder(std::move(folder)) {}

bool SaveFileStore::IsValidId(std::string_view id) {
    // The empty test must come first: front() on an empty view is undefined.
    if (id.empty() || id.size() > 100 || id.front() == '.') return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

bool SaveFileStore::CheckId(std::string_view id) const {
    if (IsValidId(id)) return true;
    Log::Error("Save file store: \"{}\" is not a valid record identifier", id);
    return false;
}

std::filesystem::path SaveFileStore::PathOf(std::string_view id) const {
    // Checks nothing itself. The suffix is added as text, so "a.b" becomes "a.b.sav" and stays
    // apart from "a.c".
    return folder / (std::string(id) + ".sav");
}

bool SaveFileStore::Save(std::string_view id, std::string_view bytes) const {
    return CheckId(id) && WriteFileAtomically(PathOf(id), bytes);
}

std::optional<std::string> SaveFileStore::Load(std::string_view id) const {
    if (!CheckId(id)) return std::nullopt;
    return ReadWholeFile(PathOf(id));
}

bool SaveFileStore::Delete(std::string_view id) const {
    if (!CheckId(id)) return false;
    std::error_code ec;
    // Removing a file that does not exist leaves ec clear, so deleting an absent record returns
    // true.
    std::filesystem::remove(PathOf(id), ec);
    if (ec) Log::Error("Save file store: cannot remove {} ({})", PathOf(id).string(), ec.message());
    return !ec;
}

}  // namespace Engine
