// Loading the tuning record.
#include "board/level/GameSetting.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/text/JsonFields.h"

using Engine::Json::FieldReader;
using Engine::Json::Value;

std::string GameSetting::pass() { return Engine::Settings::Current().GetString("cipher.pass"); }

GameSetting GameSetting::Load(const std::filesystem::path& file) {
    Engine::Outcome<Value> json = Engine::Json::ParseFile(file);
    if (!json) {
        Engine::Log::Error("Tuning file {}: {}; using the defaults", file.string(), json.error);
        return {};
    }
    GameSetting setting;
    std::string error;
    FieldReader fields(*json, "", error);
    fields.Read("carMovingSpeed", setting.carMovingSpeed);
    fields.Read("carMovingTurnSpeed", setting.carMovingTurnSpeed);
    fields.Read("carMovingAccelRate", setting.carMovingAccelRate);
    fields.Read("carExitSpeed", setting.carExitSpeed);
    fields.Read("carExitAccelrate", setting.carExitAccelrate);
    fields.Read("carExitTurnSpeed", setting.carExitTurnSpeed);
    fields.Read("personMovingSpeed", setting.personMovingSpeed);
    fields.Read("usingMaterialBlock", setting.usingMaterialBlock);
    fields.Read("carInstacingMaterial", setting.carInstacingMaterial);
    fields.ReadArray("carTutorialCurve", [&](const Value& element, const std::string& path) {
        CurveKey key;
        FieldReader keyFields(element, path, error);
        keyFields.Read("time", key.time);
        keyFields.Read("value", key.value);
        setting.carTutorialCurve.push_back(key);
    });
    fields.Read("carTutorialScaleDuration", setting.carTutorialScaleDuration);
    if (!error.empty()) {
        Engine::Log::Error("Tuning file {}: {}; using the defaults", file.string(), error);
        return {};
    }
    return setting;
}

GameSetting GameSetting::LoadShipped() { return Load(Engine::Assets::Path("GameSetting.json")); }
