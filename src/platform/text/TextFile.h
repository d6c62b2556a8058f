// Whole text files read for decoders, with a reason when there is nothing to decode.
#pragma once

#include <filesystem>
#include <string>

#include "platform/text/Outcome.h"

namespace Engine {

// The file's bytes; fails with "no such file", "not a regular file" (a folder, a device) or "cannot
// be read" (the caller adds the file name).
Outcome<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace Engine
