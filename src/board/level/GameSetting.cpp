// Loading the tuning record.
#include "board/level/GameSetting.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/text/JsonFields.h"

using Engine::Json::FieldReader;
using Engine::Json::Value;

namespace {

// The file gives the keys of the curve only: straight lines join them.
Engine::AnimationCurve Polyline(std::vector<Engine::Keyframe> keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        const float slope = span > 0.0f ? (keys[i].value - keys[i - 1].value) / span : 0.0f;
        keys[i - 1].outTangent = slope;
        keys[i].inTangent = slope;
    }
    Engine::AnimationCurve curve;
    for (const Engine::Keyframe& key : keys) curve.AddKey(key);
    return curve;
}

}  // namespace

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
    std::vector<Engine::Keyframe> curveKeys;
    fields.ReadArray("carTutorialCurve", [&](const Value& element, const std::string& path) {
        Engine::Keyframe key;
        FieldReader keyFields(element, path, error);
        keyFields.Read("time", key.time);
        keyFields.Read("value", key.value);
        curveKeys.push_back(key);
    });
    setting.carTutorialCurve = Polyline(std::move(curveKeys));
    fields.Read("carTutorialScaleDuration", setting.carTutorialScaleDuration);
    if (!error.empty()) {
        Engine::Log::Error("Tuning file {}: {}; using the defaults", file.string(), error);
        return {};
    }
    return setting;
}

const GameSetting& GameSetting::Shared() {
    static const GameSetting shared = Load(Engine::Assets::Path("GameSetting.json"));
    return shared;
}
