// The value forms of interface templates: numbers, [x, y] and four-number arrays, "#RRGGBB(AA)" colours.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/text/Json.h"

namespace Engine::UiValues {

// A finite number in float range.
std::optional<float> Number(const Json::Value& value);
std::optional<glm::vec2> Vec2(const Json::Value& value);
std::optional<glm::vec4> Vec4(const Json::Value& value);
// "#RRGGBB" (opaque) or "#RRGGBBAA", channels 00..FF read as 0..1.
std::optional<glm::vec4> Color(std::string_view text);
// What a message shows of a bad value: a text quoted, anything else as a prefix of its JSON.
std::string Found(const Json::Value& value);

}  // namespace Engine::UiValues
