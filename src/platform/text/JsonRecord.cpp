// The non-template half of the record reader: scalar reads and messages.
#include "platform/text/JsonRecord.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/text/Excerpt.h"

namespace Engine::Json {
namespace {

// What a message shows of a bad value: its text quoted, anything else as a prefix of its JSON.
std::string Found(const Value& found) {
    if (found.is_string()) return Strings::Quote(found.get_ref<const std::string&>());
    // By default dump throws on broken UTF-8; the replace handler keeps the report of a bad value
    // from throwing in its turn. The whole value is written out before Excerpt cuts it.
    return Strings::Excerpt(found.dump(-1, ' ', false, Value::error_handler_t::replace));
}

std::string Named(const std::string& path) { return path.empty() ? "the text" : path; }

}  // namespace

// Strict hands over to the short form, so its message leaves out the found value. Salvage adds it,
// and says "defaults" for a record because all of that record's fields keep theirs.
void ReadLog::Problem(const std::string& path, const std::string& expected, const Value& found, bool isRecord) {
    if (policy == Policy::Strict) return Problem(path, expected);
    problems.push_back(fmt::format("{}: {}, found {}; kept the default{}", Named(path), expected, Found(found),
                                   isRecord ? "s" : ""));
}

void ReadLog::Problem(const std::string& path, const std::string& what) {
    // Under Strict the list holds at most one problem, which ReadStrict takes from the front;
    // under Salvage every problem is added.
    if (!Stopped()) problems.push_back(Named(path) + ": " + what);
}

// Leave must follow only a true answer, since a refused record is not counted. With MaxDepth at
// 128, the 128th nested record still enters and the 129th is refused.
bool ReadLog::Enter(const std::string& path) {
    if (depth >= MaxDepth) {
        Problem(path, fmt::format("records nested deeper than {} levels", MaxDepth));
        return false;
    }
    ++depth;
    return true;
}

namespace detail {

std::optional<std::int64_t> Scalar::Whole(const Value& value, std::string& expected) {
    // The unsigned case goes first because is_number_integer is true for unsigned values as well,
    // and reading one above the signed 64-bit maximum that way would change its value.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return static_cast<std::int64_t>(u);
        return Refused<std::int64_t>(expected, "expected a 64-bit integer");
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return Refused<std::int64_t>(expected, "expected an integer");
}

std::optional<float> Scalar::Float(const Value& value, std::string& expected) {
    if (!value.is_number()) return Refused<float>(expected, "expected a number");
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return Refused<float>(expected, "expected a number in the float range");
    return static_cast<float>(d);
}

std::optional<std::string> Scalar::Text(const Value& value, std::string& expected) {
    if (!value.is_string()) return Refused<std::string>(expected, "expected a text");
    return value.get<std::string>();
}

// The further test runs before the range, so a number that breaks both is reported by `wanted`.
// Floats pass no `whole`, which skips that test. Both range bounds are inclusive.
bool Scalar::Obeys(double number, std::optional<std::int64_t> whole, const FieldRule& rule, std::string& expected) {
    if (whole && rule.accepts && !rule.accepts(*whole)) {
        expected = fmt::format("expected {}", rule.wanted ? rule.wanted : "another value");
        return false;
    }
    if (number >= rule.min && number <= rule.max) return true;
    // A bound is known to be broken here, and an infinite one cannot be it: AtLeast(0) refusing -3
    // names just the lower bound.
    if (std::isinf(rule.max)) expected = fmt::format("expected a number of at least {}", rule.min);
    else if (std::isinf(rule.min)) expected = fmt::format("expected a number of at most {}", rule.max);
    else expected = fmt::format("expected a number from {} to {}", rule.min, rule.max);
    return false;
}

// "lines[2]" and "id" give "lines[2].id"; at the top level the key stands alone, without a leading
// dot.
std::string KeyPath(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }

std::string IndexPath(const std::string& path, std::size_t index) { return fmt::format("{}[{}]", path, index); }

}  // namespace detail
}  // namespace Engine::Json
