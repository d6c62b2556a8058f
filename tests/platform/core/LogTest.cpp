// The diagnostic log's file: lines reach it once, also when a second run in the process opens it again.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace {

// Gives an empty string when the file cannot be opened.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Moves on by one character after a match, so overlapping ones count too: "aa" occurs twice in
// "aaa".
int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(LogFile, ReopeningReplacesTheFileSoEachLineIsWrittenOnceAndColoursAreTagged) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("busyard-log-" + std::to_string(::getpid()));
    ASSERT_TRUE(Engine::Log::OpenFile(folder / "a" / "busyard.log"));  // folders are made
    ASSERT_TRUE(Engine::Log::OpenFile(folder / "b" / "busyard.log"));
    Engine::Log::Error("only once {}", 42);
    Engine::Log::Colored("tinted", 0x12ab34);
    ASSERT_TRUE(Engine::Log::OpenFile(folder / "c" / "busyard.log"));  // flushes and closes b
    const std::string b = ReadAll(folder / "b" / "busyard.log");
    // Had the first file stayed attached as a second output, or the sink been added twice, a line
    // could show up in the wrong file or more than once.
    EXPECT_EQ(Occurrences(b, "only once 42"), 1);
    EXPECT_NE(b.find("[error]"), std::string::npos);
    // The colour number is written as six upper-case hex digits.
    EXPECT_NE(b.find("<color=#12AB34>tinted</color>"), std::string::npos);
    EXPECT_EQ(ReadAll(folder / "a" / "busyard.log").find("only once"), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
