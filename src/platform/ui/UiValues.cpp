// Reading the value forms of interface templates.
#include "platform/ui/UiValues.h"

#include <cmath>
#include <limits>

#include "platform/text/Excerpt.h"

namespace Engine::UiValues {
namespace {

// Gives 0 to 15, or -1 for any other character, which Color treats as failure: 'b' is 'b' - 'a' +
// 10 = 11.
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// `value` as `count` numbers into `out`.
bool Numbers(const Json::Value& value, float* out, std::size_t count) {
    // The length must match exactly: [1, 2, 3] is refused as a Vec2, not cut short.
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<float> n = Number(value[i]);
        // Earlier elements are already in `out` here, so a caller must discard it on false, as
        // Vec2 and Vec4 do.
        if (!n) return false;
        out[i] = *n;
    }
    return true;
}

}  // namespace

std::optional<float> Number(const Json::Value& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    // Tested before the cast, since converting a double beyond float's range is undefined: 1e39 is
    // refused, as float ends near 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<glm::vec2> Vec2(const Json::Value& value) {
    glm::vec2 out;
    if (!Numbers(value, &out.x, 2)) return std::nullopt;
    return out;
}

std::optional<glm::vec4> Vec4(const Json::Value& value) {
    glm::vec4 out;
    if (!Numbers(value, &out.x, 4)) return std::nullopt;
    return out;
}

std::optional<glm::vec4> Color(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Starting from ones leaves alpha at 1 when the text has only six digits.
    glm::vec4 color{1.0f};
    // Each pair of digits fills one channel: in "#FF8000", i = 3 reads "80", 8 * 16 + 0 = 128, so
    // channel 1 becomes 128 / 255, about 0.502.
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        color[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return color;
}

std::string Found(const Json::Value& value) {
    if (value.is_string()) return Strings::Quote(value.get_ref<const std::string&>());
    // The replace handler substitutes invalid UTF-8, where dump's strict default would throw while
    // the message is being built.
    return Strings::Excerpt(value.dump(-1, ' ', false, Json::Value::error_handler_t::replace));
}

}  // namespace Engine::UiValues
