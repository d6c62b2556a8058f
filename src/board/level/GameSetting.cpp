// Loading the tuning record.
#include "board/level/GameSetting.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/text/JsonRecord.h"

namespace {

// The file gives the keys of the curve only: straight lines join them.
Engine::AnimationCurve Polyline(const std::vector<CurveKey>& points) {
    std::vector<Engine::Keyframe> keys;
    for (const CurveKey& point : points) keys.push_back({.time = point.time, .value = point.value});
    // Both ends of a segment get its slope, which keeps it straight: from (0, 1) to (0.5, 2) that
    // is 2. Keys that share a time or run backwards get slope 0, which also avoids dividing by
    // zero.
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
    Engine::Outcome<Engine::Json::Value> json = Engine::Json::ParseFile(file);
    // A parse error is carried over into the record's outcome, so unreadable text and wrong fields
    // share the one error path below.
    Engine::Outcome<GameSetting> setting =
        json ? Engine::Json::ReadStrict<GameSetting>(*json) : Engine::Outcome<GameSetting>::Fail(json.error);
    if (!setting) {
        Engine::Log::Error("Tuning file {}: {}; using the defaults", file.string(), setting.error);
        return {};
    }
    // Fields does not list tutorialCurve, so it has to be built here, once the authored keys have
    // been read.
    setting->tutorialCurve = Polyline(setting->carTutorialCurve);
    return std::move(*setting);
}

GameSetting GameSetting::LoadShipped() { return Load(Engine::Assets::Path("GameSetting.json")); }
