// Outside text nested 100,000 deep: every reader refuses it with the depth message instead of crashing.
#include <functional>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "board/level/GameSetting.h"
#include "board/level/LevelController.h"
#include "board/level/LevelListSo.h"
#include "board/level/QT.h"
#include "board/level/SaveLoadUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "playerdata/data/GameDataJson.h"

namespace {

// A JSON object whose key "k" holds arrays nested `depth` deep.
std::string DeeplyNested(int depth) { return "{\"k\":" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

TEST(NestedText, EveryReaderOfOutsideTextRefusesTextNestedTooDeep) {
    TempFolder folder;
    const std::string deep = DeeplyNested(100'000);
    // Each reader answers the reason it refused the text, or the log lines it wrote.
    const std::pair<const char*, std::function<std::string()>> readers[] = {
        {"level text", [&] { return SaveLoadUtility::DecodeLevel(deep, false).error; }},
        {"enciphered level text", [&] { return SaveLoadUtility::DecodeLevel(*QT::EnCrypt(deep, GameSetting::pass()), true).error; }},
        {"level list", [&] { return LevelListSo::Load(folder.Write("list.json", deep)).error; }},
        {"layout", [&] { return LevelController::Load(folder.Write("layout.json", deep)).error; }},
        {"stored aggregate", [&] { return ReadGameDataJson(deep).problems.at(0); }},
        {"tuning file", [&] {
             Engine::Log::Capture log;
             GameSetting::Load(folder.Write("tuning.json", deep));
             return log.lines.empty() ? std::string() : log.lines.front().text;
         }},
        {"settings file", [&] {
             Engine::Log::Capture log;
             const Engine::Settings settings = Engine::Settings::Load(folder.Write("settings.json", deep));
             EXPECT_FALSE(settings.Has("k"));
             return log.lines.empty() ? std::string() : log.lines.front().text;
         }},
    };
    for (const auto& [name, read] : readers) {
        const std::string reason = read();
        EXPECT_NE(reason.find("nested deeper than 128 levels"), std::string::npos) << name << ": " << reason;
    }
}

}  // namespace
