// Escaped prefixes of outside text.
#include "platform/text/Excerpt.h"

#include <fmt/format.h>

namespace Engine::Strings {
namespace {

// Builds a printable prefix of a text in one pass for both Excerpt and Quote, which differ in
// whether a double quote is escaped and the result wrapped. The limit counts input bytes, so the
// result can be longer: one newline becomes the four characters \x0A.
std::string Escaped(std::string_view text, std::size_t limit, bool quoted) {
    std::string out;
    const std::string_view kept = text.substr(0, limit);
    out.reserve(kept.size() + 8);
    for (const char ch : kept) {
        // Unsigned, so that 0xE9 is written \xE9 even where char is signed and would format as a
        // negative number.
        const auto byte = static_cast<unsigned char>(ch);
        const bool plain = byte >= 0x20 && byte < 0x7f && ch != '\\' && !(quoted && ch == '"');
        if (plain) out += ch;
        else out += fmt::format("\\x{:02X}", byte);
    }
    if (text.size() > limit) out += "...";
    return out;
}

}  // namespace

std::string Excerpt(std::string_view text, std::size_t limit) { return Escaped(text, limit, false); }

std::string Quote(std::string_view text, std::size_t limit) { return '"' + Escaped(text, limit, true) + '"'; }

}  // namespace Engine::Strings
