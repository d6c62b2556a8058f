// Whole numbers on the command line (decimal digits only, see Engine::Strings::ReadWholeNumber), with a
// range that names its bounds in plain numbers.
#pragma once

#include <limits>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/text/Excerpt.h"
#include "platform/text/WholeNumber.h"

// Accepts T values from `min` up to `max` (the largest T unless given), written in decimal digits.
template <class T>
CLI::Validator WholeNumber(T min, T max = std::numeric_limits<T>::max()) {
    auto check = [min, max](std::string& text) -> std::string {
        T value{};
        const std::string tooLarge = Engine::Strings::Quote(text) + " is too large: at most " + std::to_string(max);
        switch (Engine::Strings::ReadWholeNumber(text, value)) {
            case Engine::Strings::WholeNumberRead::NotDigits:
                return Engine::Strings::Quote(text) + " is not a whole number in decimal digits";
            case Engine::Strings::WholeNumberRead::TooLarge: return tooLarge;
            case Engine::Strings::WholeNumberRead::Ok: break;
        }
        if (value < min) return Engine::Strings::Quote(text) + " is too small: " + std::to_string(min) + " or more";
        if (value > max) return tooLarge;
        return {};
    };
    return CLI::Validator(check, std::to_string(min) + " or more", "WHOLE");
}
