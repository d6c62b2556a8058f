// Loading the tuning record.
#include "board/level/GameSetting.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/text/JsonRecord.h"

std::string GameSetting::pass() { return Engine::Settings::Current().GetString("cipher.pass"); }

GameSetting GameSetting::Load(const std::filesystem::path& file) {
    Engine::Outcome<Engine::Json::Value> json = Engine::Json::ParseFile(file);
    Engine::Outcome<GameSetting> setting =
        json ? Engine::Json::ReadStrict<GameSetting>(*json) : Engine::Outcome<GameSetting>::Fail(json.error);
    if (!setting) {
        Engine::Log::Error("Tuning file {}: {}; using the defaults", file.string(), setting.error);
        return {};
    }
    return std::move(*setting);
}

const GameSetting& GameSetting::Shared() {
    static const GameSetting shared = Load(Engine::Assets::Path("GameSetting.json"));
    return shared;
}
