// Term tables: lookups and placeholders, a missing term logged once, damaged tables shown as keys.
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/text/Localization.h"

namespace {

// Tests the term tables in three layers: FormatTerm on bare patterns, Localization::Load on files
// the fixture writes, and Localize on the current table while a World is alive. The fixture's one
// file serves as a term table in the earlier tests and as the settings file that names the
// language in the last ones. Where messages matter, a Log::Capture is made before the step under
// test, so it holds the lines of that step.
class TableFile : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& text) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is handed to a loader.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // Removing a file that does not exist is no error, so a test need not have written one.
    void TearDown() override { std::filesystem::remove(file); }
    // The process id keeps test programs running side by side apart; tests within one process
    // reuse the name, which TearDown frees.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("busyard-terms-" + std::to_string(::getpid()) + ".json");
};

TEST(FormatTerm, FillsNumberedPlaceholdersAndLeavesTheRestAsWritten) {
    const std::vector<std::string> two{"7", "x"};
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // A placeholder is filled when its braces hold plain digits that name an existing argument;
    // anything else stays as written. Doubled braces are no escape: in "{{0}}" the inner {0}
    // becomes 7 and the outer pair remains, giving "{7}".
    for (const Case& c : {
             Case{"Level {0}", "Level 7"},
             Case{"{1}/{0}/{1}", "x/7/x"},
             Case{"{0}{0}", "77"},
             Case{"Unlock {2}", "Unlock {2}"},            // no third argument
             Case{"{}", "{}"},
             Case{"{a}", "{a}"},
             Case{"{-1} {+0}", "{-1} {+0}"},
             Case{"{99999999999999999999999}", "{99999999999999999999999}"},
             Case{"{{0}}", "{7}"},
             Case{"open { and {0", "open { and {0"},
             Case{"} {0} {", "} 7 {"},
             Case{"", ""},
         }) {
        EXPECT_EQ(Engine::FormatTerm(c.pattern, two), c.expected) << c.pattern;
    }
    EXPECT_EQ(Engine::FormatTerm("Level {0}", {}), "Level {0}");
}

TEST_F(TableFile, LooksUpTermsAndFormatsArguments) {
    Engine::Localization table = Engine::Localization::Load(
        Write(R"({"Game/txt_level": "Level {0}", "A/pair": "{0} / {1}", "A/plain": "Ünïcode ✓"})"), "Test");
    // Text returns the stored pattern with its placeholders unfilled.
    EXPECT_EQ(table.Text("Game/txt_level"), "Level {0}");
    EXPECT_EQ(table.Text("A/plain"), "Ünïcode ✓");
    EXPECT_TRUE(table.Has("A/pair"));
    EXPECT_FALSE(table.Has("A/none"));
}

TEST_F(TableFile, AMissingTermShowsItsKeyAndIsLoggedOnce) {
    Engine::Localization table = Engine::Localization::Load(Write(R"({"A/one": "One"})"), "Test");
    // Starts after the load, so it holds messages from lookups alone. Three lookups give two
    // lines, because the second one for "A/two" repeats a key already reported.
    Engine::Log::Capture log;
    EXPECT_EQ(table.Text("A/two"), "A/two");
    EXPECT_EQ(table.Text("A/two"), "A/two");
    EXPECT_EQ(table.Text("A/three"), "A/three");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, "Localisation: no term \"A/two\" in Test");
    EXPECT_EQ(log.lines[1].text, "Localisation: no term \"A/three\" in Test");
}

TEST_F(TableFile, ADamagedTableGivesOneErrorNamingTheFileAndShowsKeys) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // The cases run from text that is not JSON, through JSON of the wrong shape, to the nesting
    // and size limits. In the last one the value alone has MaxTableBytes characters, so the key
    // and punctuation around it take the file over the limit.
    const std::vector<Case> cases{
        {R"({"A/one": "One", )", "malformed JSON"},
        {"\x89PNG\r\n\x1a\n", "malformed JSON"},
        {R"(["A/one", "One"])", "not a JSON object"},
        {R"({"A/one": "One", "A/two": 2})", "term \"A/two\" is not a text (found 2)"},
        {R"({"A/one": {"nested": "One"}})", "term \"A/one\" is not a text"},
        {std::string(200, '[') + std::string(200, ']'), "nested deeper than"},
        {"{\"A/one\": \"" + std::string(Engine::Localization::MaxTableBytes, 'x') + "\"}", "more than the"},
    };
    for (const Case& c : cases) {
        // A new capture for each case makes the count of exactly one error belong to that case.
        Engine::Log::Capture log;
        Engine::Localization table = Engine::Localization::Load(Write(c.text), "Test");
        ASSERT_EQ(log.Count(Engine::Log::Level::Error), 1) << c.reason;
        EXPECT_TRUE(log.Contains(file.string())) << c.reason;
        EXPECT_TRUE(log.Contains(c.reason)) << log.lines.front().text;
        EXPECT_LT(log.lines.front().text.size(), 300u) << "a damaged file is quoted, not copied";
        // In the case where "A/two" is the bad term, "A/one" is a proper text and still shows its
        // key: a damaged table is refused whole, not term by term.
        EXPECT_EQ(table.Text("A/one"), "A/one");
    }
    Engine::Log::Capture log;
    Engine::Localization absent = Engine::Localization::Load(file.string() + ".absent", "Test");
    EXPECT_TRUE(log.Contains("no such file"));
    EXPECT_EQ(absent.Text("A/one"), "A/one");
}

TEST(Localize, TheShippedEnglishTableReadsCleanAndFormats) {
    // The capture comes before the World, so messages logged while it starts up are counted as
    // well.
    Engine::Log::Capture log;
    Engine::World world;
    EXPECT_EQ(Engine::Localization::Current().Language(), "English");
    EXPECT_EQ(Engine::Localize("Game/txt_level", 12), "Level 12");
    EXPECT_EQ(Engine::Localize("Notification/txt_unlock_level", 6), "Unlock at level 6");
    EXPECT_EQ(Engine::Localize("Loading/txt_loading3"), "Loading...");
    EXPECT_EQ(Engine::Localize("Game/txt_parking_space_full"), "Parking space is full!");
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0);
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 0);
}

TEST_F(TableFile, ALanguageSettingThatIsNotANameReadsEnglish) {
    // A path that climbs, an absolute path, an empty name and a name with a space: none may be
    // used to pick a table file.
    for (const char* language : {"../settings", "/etc/passwd", "", "En glish"}) {
        Write(std::string(R"({"language": ")") + language + "\"}");
        Engine::Log::Capture log;
        Engine::World world({.settingsFile = file});
        EXPECT_EQ(Engine::Localization::Current().Language(), "English") << language;
        EXPECT_EQ(Engine::Localize("Game/txt_level", 3), "Level 3");
        // The one error is for the setting; falling back to English must add none.
        EXPECT_EQ(log.Count(Engine::Log::Level::Error), 1) << language;
    }
}

TEST_F(TableFile, ALanguageWithNoTableShowsKeys) {
    // A well-formed name with no table is not replaced by English, unlike the malformed names
    // above. Lookups then return the key, and the argument 3 goes unused.
    Write(R"({"language": "Klingon"})");
    Engine::Log::Capture log;
    Engine::World world({.settingsFile = file});
    EXPECT_EQ(Engine::Localize("Game/txt_level", 3), "Game/txt_level");
    // The message has to hold the full path of the table that was looked for, which shows how a
    // language name maps to a file.
    EXPECT_TRUE(log.Contains((Engine::Assets::Root() / "Localisation" / "Klingon.json").string()));
}

}  // namespace
