// Whole numbers typed by people (arguments, script lines): decimal digits only, so "0x10", "-1", "+5"
// and "1e3" are not read in another base, as a sign or wrapped round.
#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace Engine::Strings {

enum class WholeNumberRead {
    Ok,
    NotDigits,  // empty, or holds anything but 0-9
    TooLarge,   // digits past the largest T
};

// Reads `text` into `value` (left alone unless Ok).
template <class T>
WholeNumberRead ReadWholeNumber(std::string_view text, T& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return WholeNumberRead::NotDigits;
    T read{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (ec == std::errc::result_out_of_range) return WholeNumberRead::TooLarge;
    value = read;
    return WholeNumberRead::Ok;
}

}  // namespace Engine::Strings
