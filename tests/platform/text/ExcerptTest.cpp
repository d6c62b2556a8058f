// Outside text quoted in error messages stays short and printable.
#include <gtest/gtest.h>

#include "platform/text/Excerpt.h"

namespace {

// Quote puts text in quotation marks, writes inner quotes, backslashes and unprintable bytes as \x
// with two hex digits, and cuts after ExcerptBytes or the given limit, with dots before the
// closing mark.
TEST(Excerpt, QuotesAShortEscapedPrefix) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap", "\"tap\""},
        {"", "\"\""},
        {"say \"hi\" \\", R"("say \x22hi\x22 \x5C")"},
        {std::string("a\0b\x1b\xff", 5), R"("a\x00b\x1B\xFF")"},
        {std::string(50'000'000, 'x'), "\"" + std::string(Engine::Strings::ExcerptBytes, 'x') + "...\""},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(Engine::Strings::Quote(text), quoted);
    EXPECT_EQ(Engine::Strings::Quote("abcdef", 3), "\"abc...\"");
}

}  // namespace
