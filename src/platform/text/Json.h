// JSON text in and out of nlohmann's ordered_json, which keeps keys in the order they were written.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/text/Outcome.h"

namespace Engine::Json {

using Value = nlohmann::ordered_json;

// Parses `text`. A failure carries the parser's message, which names the byte where it stopped.
Outcome<Value> Parse(std::string_view text);

// Reads and parses `file`. A failure says what went wrong; the caller adds the file name.
Outcome<Value> ParseFile(const std::filesystem::path& file);

// The value as an int when it is a whole number (written without fraction or exponent) in int's range.
std::optional<int> AsInt(const Value& value);

}  // namespace Engine::Json
