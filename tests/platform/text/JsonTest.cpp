// JSON parsing of outside text: nesting past the limit refused before the parser, messages kept short.
#include <gtest/gtest.h>

#include "platform/text/Excerpt.h"
#include "platform/text/Json.h"

namespace {

// `depth` levels of `open`, the innermost holding `inner`, each closed by `close`.
std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(Json, TextNestedPastTheLimitIsRefusedBeforeParsing) {
    struct Shape { const char* open; const char* inner; const char* close; };
    for (const auto& [open, inner, close] : {Shape{"[", "", "]"}, Shape{"{\"a\":", "0", "}"}}) {
        EXPECT_TRUE(Engine::Json::Parse(Nested(Engine::Json::MaxDepth - 1, open, "[]", close))) << open;
        for (const int depth : {Engine::Json::MaxDepth + 1, 100'000}) {
            auto parsed = Engine::Json::Parse(Nested(depth, open, inner, close));
            ASSERT_FALSE(parsed) << open << depth;
            EXPECT_EQ(parsed.error.rfind("JSON nested deeper than 128 levels (at byte ", 0), 0u) << parsed.error;
        }
    }
    // Unbalanced text deeper than the limit is refused the same way, not left to the parser.
    EXPECT_FALSE(Engine::Json::Parse(std::string(100'000, '[')));
}

TEST(Json, BracketsInsideStringsDoNotCount) {
    const std::string brackets(1000, '[');
    auto parsed = Engine::Json::Parse("[\"" + brackets + "\", \"\\\"" + brackets + "\"]");
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ((*parsed)[1].get<std::string>(), "\"" + brackets);
}

TEST(Json, AParserMessageQuotesOnlyAPrefixOfTheText) {
    auto parsed = Engine::Json::Parse("[\"" + std::string(1 << 20, 'a'));
    ASSERT_FALSE(parsed);
    EXPECT_LT(parsed.error.size(), 300u) << parsed.error.substr(0, 300);
    EXPECT_NE(parsed.error.find("last read: '\"aaaa"), std::string::npos) << parsed.error;
    EXPECT_NE(parsed.error.find("...'"), std::string::npos) << parsed.error;
}

TEST(Excerpt, CutsLongTextAndEscapesWhatIsNotPrintable) {
    EXPECT_EQ(Engine::Strings::Excerpt("short"), "short");
    EXPECT_EQ(Engine::Strings::Excerpt(std::string(1 << 20, 'x')), std::string(60, 'x') + "...");
    EXPECT_EQ(Engine::Strings::Excerpt(std::string("a\x01\xff\\\"", 5)), "a\\x01\\xFF\\x5C\"");
    EXPECT_EQ(Engine::Strings::Quote("say \"hi\"\n"), "\"say \\x22hi\\x22\\x0A\"");
    EXPECT_EQ(Engine::Strings::Quote("0,0"), "\"0,0\"");
}

}  // namespace
