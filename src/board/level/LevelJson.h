// The JSON form of the level records: keys in declaration order on output, in any order on input.
#pragma once

#include <string>

#include "board/level/Level.h"
#include "platform/text/Json.h"
#include "platform/text/Outcome.h"

// The JSON text: compact, or indented by `indent` spaces.
std::string ToText(const Level& level, int indent = -1);

// The record as written; the entries are not checked beyond their JSON types.
Engine::Outcome<Level> LevelFromJson(const Engine::Json::Value& json);
