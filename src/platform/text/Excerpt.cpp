// Quoting outside text: a 50 MB token or a binary byte never reaches a terminal as it is.
#include "platform/text/Excerpt.h"

#include <fmt/format.h>

namespace Engine {

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
    const std::string_view shown = text.substr(0, maxBytes);
    std::string quoted = "\"";
    for (const char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') quoted += '\\';
        if (byte < 0x20 || byte > 0x7e) quoted += fmt::format("\\x{:02X}", byte);
        else quoted += c;
    }
    quoted += '"';
    if (shown.size() < text.size()) quoted += "...";
    return quoted;
}

}  // namespace Engine
