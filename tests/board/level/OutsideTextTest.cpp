// Hostile outside text: nested 100,000 deep, every reader refuses it with the depth message instead of
// crashing; a huge or binary bad value reaches a message only as a short escaped prefix.
#include <functional>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "board/level/GameSetting.h"
#include "board/level/LevelController.h"
#include "board/level/LevelJson.h"
#include "board/level/LevelListSo.h"
#include "board/level/QT.h"
#include "board/level/SaveLoadUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "playerdata/data/GameDataJson.h"

namespace {

// A JSON object whose `key` holds arrays nested 100,000 deep.
std::string DeeplyNested(const std::string& key, std::size_t depth = 100'000) {
    return "{\"" + key + "\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST(NestedText, EveryReaderOfOutsideTextRefusesTextNestedTooDeep) {
    TempFolder folder;
    // Each reader answers the reason it refused the text, or the log lines it wrote.
    const std::pair<const char*, std::function<std::string()>> readers[] = {
        {"level text", [&] { return SaveLoadUtility::DecodeLevel(DeeplyNested("VD"), false).error; }},
        {"enciphered level text", [&] { return SaveLoadUtility::DecodeLevel(*QT::EnCrypt(DeeplyNested("VD", 80'000), GameSetting::pass()), true).error; }},
        {"level list", [&] { return LevelListSo::Load(folder.Write("list.json", DeeplyNested("WapperList"))).error; }},
        {"layout", [&] { return LevelController::Load(folder.Write("layout.json", DeeplyNested("children"))).error; }},
        {"stored aggregate", [&] { return ReadGameDataJson(DeeplyNested("DayPrefs")).problems.at(0); }},
        {"tuning file", [&] {
             Engine::Log::Capture log;
             GameSetting::Load(folder.Write("tuning.json", DeeplyNested("carTutorialCurve")));
             return log.lines.empty() ? std::string() : log.lines.front().text;
         }},
        {"settings file", [&] {
             Engine::Log::Capture log;
             const Engine::Settings settings = Engine::Settings::Load(folder.Write("settings.json", DeeplyNested("k")));
             EXPECT_FALSE(settings.Has("k"));
             return log.lines.empty() ? std::string() : log.lines.front().text;
         }},
    };
    for (const auto& [name, read] : readers) {
        const std::string reason = read();
        EXPECT_NE(reason.find("nested deeper than 128 levels"), std::string::npos) << name << ": " << reason;
    }
}

TEST(OutsideText, ALongOrBinaryBadValueIsQuotedShortAndEscaped) {
    const Level level{{SaveLoadUtility::GetCarSaveData(0, 0, {0, 0, 0}, glm::quat(1, 0, 0, 0))}, {0, 0, 0, 0}, {}};
    std::string text = ToText(level);
    text.replace(text.find("0.00,0.00,0.00"), 14, "\\u0001\\u00ff" + std::string(100'000, '7'));
    auto decoded = SaveLoadUtility::DecodeLevel(text, false);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error, "VD[0]: position \"\\x01\\xC3\\xBF" + std::string(57, '7') + "...\" is not x,y,z");
}

}  // namespace
