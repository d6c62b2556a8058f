// The stored text of the aggregate: one JSON object, records and fields in declaration order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/data/GameData.h"

std::string WriteGameDataJson(const GameData& data);

// What could be read back. A missing or null record or field keeps its default silently (older texts lack
// newer fields); anything present but unusable (text that is not JSON or nests deeper than
// Engine::Json::MaxDepth, a value of the wrong type, a number outside its field's range) keeps its
// default too and is listed in `problems`.
struct GameDataReadResult {
    GameData data;
    std::vector<std::string> problems;
};
GameDataReadResult ReadGameDataJson(std::string_view text);
