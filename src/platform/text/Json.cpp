// The one place JSON parse exceptions are caught and turned into outcomes.
#include "platform/text/Json.h"

#include <climits>

#include <fmt/format.h>

#include "platform/text/Excerpt.h"
#include "platform/text/TextFile.h"

namespace Engine::Json {
namespace {

// The offset of the bracket that opens level MaxDepth + 1, counting brackets outside strings; nothing
// when the text stays within the limit. Unbalanced text is left for the parser to refuse.
std::optional<std::size_t> FirstTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            if (ch == '\\') ++i;
            else if (ch == '"') inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++depth > MaxDepth) return i;
        } else if ((ch == ']' || ch == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

// The parser's message ends with the token it last read, which may be most of the text: keep a prefix.
std::string ParserMessage(std::string_view what) {
    constexpr std::string_view lastRead = "; last read: '";
    const std::size_t at = what.find(lastRead);
    if (at == std::string_view::npos) return std::string(what);
    std::string_view token = what.substr(at + lastRead.size());
    if (!token.empty() && token.back() == '\'') token.remove_suffix(1);
    return std::string(what.substr(0, at + lastRead.size())) + Strings::Excerpt(token) + "'";
}

}  // namespace

Outcome<Value> Parse(std::string_view text) {
    if (const std::optional<std::size_t> at = FirstTooDeep(text))
        return Outcome<Value>::Fail(fmt::format("JSON nested deeper than {} levels (at byte {})", MaxDepth, *at));
    try {
        return Outcome<Value>::Ok(Value::parse(text));
    } catch (const Value::exception& e) {
        return Outcome<Value>::Fail("malformed JSON: " + ParserMessage(e.what()));
    }
}

Outcome<Value> ParseFile(const std::filesystem::path& file) {
    Outcome<std::string> text = ReadTextFile(file);
    if (!text) return Outcome<Value>::Fail(std::move(text.error));
    return Parse(*text);
}

std::optional<int> AsInt(const Value& value) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<unsigned long long>();
        if (u <= static_cast<unsigned long long>(INT_MAX)) return static_cast<int>(u);
    } else if (value.is_number_integer()) {
        const auto i = value.get<long long>();
        if (i >= INT_MIN && i <= INT_MAX) return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace Engine::Json
