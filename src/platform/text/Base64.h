// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Base64 {

std::string Encode(std::string_view bytes);

// The decoded bytes, or nothing when `text` is not Base64: a character outside the alphabet, missing or
// misplaced padding, or stray bits in the last group. White space between groups is skipped.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Engine::Base64
