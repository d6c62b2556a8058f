// Outside text quoted in an error message: short and printable, whatever the text holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// `text` in double quotes: at most `maxBytes` of its bytes, a `"` or `\` escaped with `\`, every byte
// outside printable ASCII as \xNN, and "..." after the closing quote when the text was cut.
std::string Excerpt(std::string_view text, std::size_t maxBytes = 40);

}  // namespace Engine
