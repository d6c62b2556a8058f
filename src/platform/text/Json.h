// JSON text in and out of nlohmann's ordered_json, which keeps keys in the order they were written.
// Every reader of outside text (stored data, levels, layouts, tuning, settings) parses through here.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/text/Outcome.h"

namespace Engine::Json {

using Value = nlohmann::ordered_json;

// The deepest nesting of arrays and objects a text may have. Real files nest a few levels (a layout of
// the 32 nodes deep its reader allows is 66); text nested deeper is refused before the parser, whose
// recursion, like any walk of the parsed value, would otherwise run off the stack.
inline constexpr int MaxDepth = 128;

// Parses `text`. A failure names the byte where the parser stopped, or says the text nests too deep;
// it quotes at most a short prefix of the text.
Outcome<Value> Parse(std::string_view text);

// Reads and parses `file`. A failure says what went wrong; the caller adds the file name.
Outcome<Value> ParseFile(const std::filesystem::path& file);

// The value as an int when it is a whole number (written without fraction or exponent) in int's range.
std::optional<int> AsInt(const Value& value);

}  // namespace Engine::Json
