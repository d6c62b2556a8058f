/*
 * Formats prices with std::to_chars, which ignores the locale, so the decimal mark is a point
 * everywhere.
 */
#include "tables/PriceText.h"

#include <charconv>

std::string PlainPriceText(float price) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, price);
    // to_chars writes no terminating null; result.ptr marks the end.
    return std::string(text, result.ptr);
}

std::string DollarText(float price) { return "$" + PlainPriceText(price); }
