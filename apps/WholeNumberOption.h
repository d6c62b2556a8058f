// Whole numbers on the command line: decimal digits only, so "0x10", "-1" and "1e3" are refused rather
// than read in another base or wrapped round, and a range that names its bounds in plain numbers.
#pragma once

#include <charconv>
#include <limits>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/text/Excerpt.h"

// Accepts T values from `min` up to the largest T, written in decimal digits.
template <class T>
CLI::Validator WholeNumber(T min) {
    auto check = [min](std::string& text) -> std::string {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            return Engine::Text::Quote(text) + " is not a whole number in decimal digits";
        T value{};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc::result_out_of_range)
            return Engine::Text::Quote(text) + " is too large: at most " + std::to_string(std::numeric_limits<T>::max());
        if (value < min) return Engine::Text::Quote(text) + " is too small: " + std::to_string(min) + " or more";
        return {};
    };
    return CLI::Validator(check, std::to_string(min) + " or more", "WHOLE");
}
