// Typed reads of template component fields, with the message each refusal gives.
#include "platform/ui/UiFields.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/text/Excerpt.h"
#include "platform/ui/UiFind.h"
#include "platform/ui/UiValues.h"

namespace Engine {

// The key is noted even when the object lacks it, since Problem compares the object's keys with
// this list. The list holds views, so the key's characters must outlive this object; string
// literals do.
const Json::Value* UiFields::Take(const char* key) {
    read.emplace_back(key);
    // After the first failure every read ends here, and later outputs keep their values.
    if (Failed()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Builds the message without recording it, so that ComponentRef can prepare one for a check that
// runs later.
std::string UiFields::Refusal(const char* key, std::string_view expected, const Json::Value& found) const {
    return fmt::format("{}.{}: {}, found {}", type, key, expected, UiValues::Found(found));
}

void UiFields::Refuse(const char* key, std::string_view expected, const Json::Value& found) {
    // Only the first refusal is kept; later ones would hide where the trouble began.
    if (!Failed()) error = Refusal(key, expected, found);
}

void UiFields::Fail(std::string_view key, std::string_view reason) {
    if (Failed()) return;
    error = key.empty() ? fmt::format("{}: {}", type, reason) : fmt::format("{}.{}: {}", type, key, reason);
}

// Call this after all fields have been read, because a key not yet asked for is reported as
// unknown. The "type" key is exempt, as it is no field of the component.
std::string UiFields::Problem() const {
    if (Failed()) return error;
    for (const auto& [key, value] : object.items())
        if (key != "type" && std::find(read.begin(), read.end(), key) == read.end())
            return fmt::format("{}.{}: no such field", type, Strings::Excerpt(key));
    return {};
}

// Like the other typed reads, this writes to the output only once the value has passed every
// check, so an absent or refused field leaves the default in place. Both limits are allowed
// values.
void UiFields::Float(const char* key, float& out, float min, float max) {
    const Json::Value* value = Take(key);
    if (!value) return;
    const std::optional<float> n = UiValues::Number(*value);
    if (!n) return Refuse(key, "expected a number", *value);
    if (*n < min || *n > max) return Refuse(key, fmt::format("expected a number from {} to {}", min, max), *value);
    out = *n;
}

void UiFields::Int(const char* key, int& out, int min, int max) {
    const Json::Value* value = Take(key);
    if (!value) return;
    const std::optional<int> n = Json::AsInt(*value);
    // A value that is no whole number and one out of range share a message; the empty case is
    // tested first, before the number is used.
    if (!n || *n < min || *n > max) return Refuse(key, fmt::format("expected a whole number from {} to {}", min, max), *value);
    out = *n;
}

void UiFields::Bool(const char* key, bool& out) {
    const Json::Value* value = Take(key);
    if (!value) return;
    if (!value->is_boolean()) return Refuse(key, "expected true or false", *value);
    out = value->get<bool>();
}

void UiFields::String(const char* key, std::string& out) {
    const Json::Value* value = Take(key);
    if (!value) return;
    if (!value->is_string()) return Refuse(key, "expected a text", *value);
    out = value->get<std::string>();
}

void UiFields::Vec2(const char* key, glm::vec2& out) {
    const Json::Value* value = Take(key);
    if (!value) return;
    const std::optional<glm::vec2> v = UiValues::Vec2(*value);
    if (!v) return Refuse(key, "expected two numbers [x, y]", *value);
    out = *v;
}

void UiFields::Vec4(const char* key, glm::vec4& out) {
    const Json::Value* value = Take(key);
    if (!value) return;
    const std::optional<glm::vec4> v = UiValues::Vec4(*value);
    if (!v) return Refuse(key, "expected four numbers", *value);
    out = *v;
}

void UiFields::Color(const char* key, glm::vec4& out) {
    const Json::Value* value = Take(key);
    if (!value) return;
    // The type is tested before the text is fetched, so a number or an array ends in the same
    // refusal as a malformed colour.
    const std::optional<glm::vec4> color = value->is_string() ? UiValues::Color(value->get_ref<const std::string&>()) : std::nullopt;
    if (!color) return Refuse(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"", *value);
    out = *color;
}

// Serves both NodeRef and ComponentRef. A value that is no string and a path that leads nowhere
// are refused with different messages, and both give null, so callers need not report anything
// themselves.
Node* UiFields::Resolve(const char* key, const Json::Value& value) {
    if (!value.is_string()) {
        Refuse(key, "expected the path of a node", value);
        return nullptr;
    }
    Node* node = UiFind(&root, value.get_ref<const std::string&>());
    if (!node) Refuse(key, "expected the path of a node of the template", value);
    return node;
}

void UiFields::NodeRef(const char* key, Node*& out) {
    const Json::Value* value = Take(key);
    if (!value) return;
    // The node is looked up at once, so it must already be in the tree when the field is read,
    // whereas ComponentRef leaves the component lookup for later.
    if (Node* node = Resolve(key, *value)) out = node;
}

}  // namespace Engine
