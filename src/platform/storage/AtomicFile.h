// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Replaces `file` with `bytes` so that a crash or power cut at any moment leaves either the old content or
// the new one: write a sibling temporary, fsync it, rename it over the file, fsync the folder. Parent
// folders are created. False, with an error line, when any step fails; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The whole content, or nothing when the file does not exist. A file that exists but cannot be read
// also gives nothing, with an error line.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace Engine
