// Reading and writing the aggregate through each record's field list, salvaging what a damaged text holds.
#include "playerdata/data/GameDataJson.h"

#include "platform/text/JsonRecord.h"

std::string WriteGameDataJson(const GameData& data) { return Engine::Json::WriteText(data); }

GameDataReadResult ReadGameDataJson(std::string_view text) {
    GameDataReadResult result;
    const Engine::Outcome<Engine::Json::Value> parsed = Engine::Json::Parse(text);
    if (!parsed) {
        result.problems.push_back("the text is not valid JSON (" + parsed.error + "); every record kept its defaults");
        return result;
    }
    if (!parsed->is_object()) {
        result.problems.push_back("the text is not a JSON object; every record kept its defaults");
        return result;
    }
    result.problems = Engine::Json::ReadSalvage(*parsed, "", result.data);
    return result;
}
