// Deployment settings: typed lookups, and a clear line with empty settings when the file is bad.
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace {

class SettingsFile : public ::testing::Test {
protected:
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // returned path is loaded. Each call replaces the earlier content.
    std::filesystem::path Write(const std::string& text) {
        std::ofstream(file) << text;
        return file;
    }
    // Removing a file that was not written is no error.
    void TearDown() override { std::filesystem::remove(file); }
    std::filesystem::path file = std::filesystem::temp_directory_path() / ("busyard-settings-" + std::to_string(::getpid()) + ".json");
};

TEST_F(SettingsFile, ReadsTypedValuesByKeyPath) {
    const Engine::Settings s = Engine::Settings::Load(
        Write(R"({"ads": {"key": "abc", "retries": 3, "ratio": 0.5, "banner": true}, "top": "x"})"));
    EXPECT_EQ(s.GetString("ads.key"), "abc");
    EXPECT_EQ(s.GetInt("ads.retries"), 3);
    EXPECT_DOUBLE_EQ(s.GetDouble("ads.ratio"), 0.5);
    EXPECT_TRUE(s.GetBool("ads.banner"));
    EXPECT_EQ(s.GetString("top"), "x");
    EXPECT_TRUE(s.Has("ads"));
    // "ads.key" holds a string, so a path going on below it is simply absent.
    EXPECT_FALSE(s.Has("ads.key.deeper"));
    EXPECT_EQ(s.GetString("ads.missing", "fallback"), "fallback");
}

TEST_F(SettingsFile, AValueOfAnotherTypeGivesTheFallbackWithAWarning) {
    const Engine::Settings s = Engine::Settings::Load(Write(R"({"n": "7", "big": 9999999999, "s": 5})"));
    // Starts after the load, so the three warnings counted below come from the three lookups
    // alone.
    Engine::Log::Capture log;
    EXPECT_EQ(s.GetInt("n", 1), 1);
    // 9999999999 does not fit an int, whose largest value is 2147483647; the fallback comes back,
    // not a wrapped number. Likewise, the text "7" is not parsed and the number 5 is not turned
    // into text.
    EXPECT_EQ(s.GetInt("big", 2), 2);
    EXPECT_EQ(s.GetString("s", "d"), "d");
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 3);
    EXPECT_TRUE(log.Contains("Setting big"));
}

TEST_F(SettingsFile, AMissingOrMalformedFileGivesEmptySettingsAndOneErrorLine) {
    // In turn: no file, JSON cut off in the middle, and valid JSON whose top level is an array
    // instead of an object.
    for (const char* text : {"", "{\"a\": ", "[1, 2]"}) {
        // A new capture for each case keeps the count at one.
        Engine::Log::Capture log;
        const Engine::Settings s = Engine::Settings::Load(*text ? Write(text) : std::filesystem::path(file.string() + ".absent"));
        EXPECT_EQ(log.Count(Engine::Log::Level::Error), 1) << text;
        EXPECT_EQ(s.GetString("cipher.pass", "none"), "none");
    }
}

TEST(Assets, RootFollowsTheEnvironmentVariable) {
    const char* before = std::getenv("BUSYARD_ASSETS");
    // A copy, because setenv may invalidate the pointer from getenv; afterwards that pointer only
    // tells whether the variable was set.
    const std::string saved = before ? before : "";
    ::setenv("BUSYARD_ASSETS", "/somewhere/assets", 1);
    EXPECT_EQ(Engine::Assets::Path("GameLevels/LevelList.json"), "/somewhere/assets/GameLevels/LevelList.json");
    // Restored before the last check, which needs the real assets folder. That check also shows
    // the root is not remembered from the earlier call.
    if (before) ::setenv("BUSYARD_ASSETS", saved.c_str(), 1);
    else ::unsetenv("BUSYARD_ASSETS");
    EXPECT_TRUE(std::filesystem::exists(Engine::Assets::Path("settings.json")));
}

}  // namespace
