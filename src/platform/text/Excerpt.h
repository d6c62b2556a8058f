// Short, printable excerpts of outside text for messages: a 1 MB value or raw binary never reaches a log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Strings {

// How many bytes of outside text a message quotes.
inline constexpr std::size_t ExcerptBytes = 60;

// The first `limit` bytes of `text` with every byte outside printable ASCII, and the backslash, written
// as \xNN; "..." follows when the text was longer.
std::string Excerpt(std::string_view text, std::size_t limit = ExcerptBytes);

// The excerpt in double quotes, a double quote inside written as \x22.
std::string Quote(std::string_view text, std::size_t limit = ExcerptBytes);

}  // namespace Engine::Strings
