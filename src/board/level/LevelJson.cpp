// Level records to and from JSON, through their field lists.
#include "board/level/LevelJson.h"

#include "platform/text/JsonRecord.h"

std::string ToText(const Level& level, int indent) { return Engine::Json::WriteText(level, indent); }

Engine::Outcome<Level> LevelFromJson(const Engine::Json::Value& json) { return Engine::Json::ReadStrict<Level>(json); }
