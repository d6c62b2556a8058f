// The one place JSON parse exceptions are caught and turned into outcomes.
#include "platform/text/Json.h"

#include <climits>

#include "platform/text/TextFile.h"

namespace Engine::Json {

Outcome<Value> Parse(std::string_view text) {
    try {
        return Outcome<Value>::Ok(Value::parse(text));
    } catch (const Value::exception& e) {
        return Outcome<Value>::Fail(std::string("malformed JSON: ") + e.what());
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
