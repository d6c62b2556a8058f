// Settings file loading and typed lookups by dotted key path.
#include "platform/core/Settings.h"

#include <optional>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/text/Json.h"

namespace Engine {
namespace {

// The value at `keyPath` converted by `convert`, which answers nothing for a value of another type.
template <class T, class Convert>
T Typed(const Json::Value* value, std::string_view keyPath, const char* typeName, Convert convert, T fallback) {
    // A missing key is an ordinary case and stays silent; only a value that is present but fails
    // to convert earns the warning.
    if (!value) return fallback;
    if (std::optional<T> typed = convert(*value)) return *typed;
    Log::Warning("Setting {} is not {}; using the built-in default", keyPath, typeName);
    return fallback;
}

template <class T>
std::optional<T> IfType(const Json::Value& value, bool matches) {
    // get runs only when the type matches, so it cannot throw a type error here.
    return matches ? std::optional<T>(value.get<T>()) : std::nullopt;
}

}  // namespace

// The root starts as an empty object and not as null, because Find dereferences it without a
// check.
Settings::Settings() : root(std::make_shared<const Json::Value>(Json::Value::object())) {}

Settings Settings::Load(const std::filesystem::path& file) {
    Settings settings;
    Outcome<Json::Value> parsed = Json::ParseFile(file);
    if (!parsed) {
        Log::Error("Settings file {}: {}; using built-in empty settings", file.string(), parsed.error);
    } else if (!parsed->is_object()) {
        Log::Error("Settings file {}: not a JSON object; using built-in empty settings", file.string());
    } else {
        settings.root = std::make_shared<const Json::Value>(std::move(*parsed));
    }
    return settings;
}

Settings Settings::Overlaid(const Json::Value& patch) const {
    Settings merged;
    // The patch is applied to a full copy. Copies of a Settings share one tree, so patching in
    // place would change them all.
    auto patched = std::make_shared<Json::Value>(*root);
    // By merge patch rules nested objects merge, a null removes its key, and other values, arrays
    // included, replace the old one whole.
    patched->merge_patch(patch);
    merged.root = std::move(patched);
    return merged;
}

const Settings& Settings::Current() {
    if (World::HasCurrent()) return World::Current().settings;
    // Loaded on the first call made without a world, and kept even if worlds come and go later.
    static const Settings shipped = Load(Assets::Path("settings.json"));
    return shipped;
}

// Walks one object level per dotted part. For "cipher.pass" it finds "cipher", drops seven
// characters, then finds "pass" and returns it. A key that itself contains a dot cannot be reached
// this way.
const Json::Value* Settings::Find(std::string_view keyPath) const {
    const Json::Value* node = root.get();
    for (;;) {
        const size_t dot = keyPath.find('.');
        // Checked at each level, so a path that runs through a number or an array answers null.
        if (!node->is_object()) return nullptr;
        auto it = node->find(std::string(keyPath.substr(0, dot)));
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) return node;
        keyPath.remove_prefix(dot + 1);
    }
}

bool Settings::Has(std::string_view keyPath) const { return Find(keyPath) != nullptr; }

std::string Settings::GetString(std::string_view keyPath, std::string_view fallback) const {
    const auto convert = [](const Json::Value& v) { return IfType<std::string>(v, v.is_string()); };
    return Typed<std::string>(Find(keyPath), keyPath, "a string", convert, std::string(fallback));
}

int Settings::GetInt(std::string_view keyPath, int fallback) const {
    return Typed<int>(Find(keyPath), keyPath, "a whole number", Json::AsInt, fallback);
}

double Settings::GetDouble(std::string_view keyPath, double fallback) const {
    // is_number also accepts whole numbers, so 3 in the file reads as 3.0 without a warning.
    const auto convert = [](const Json::Value& v) { return IfType<double>(v, v.is_number()); };
    return Typed<double>(Find(keyPath), keyPath, "a number", convert, fallback);
}

bool Settings::GetBool(std::string_view keyPath, bool fallback) const {
    const auto convert = [](const Json::Value& v) { return IfType<bool>(v, v.is_boolean()); };
    return Typed<bool>(Find(keyPath), keyPath, "true or false", convert, fallback);
}

}  // namespace Engine
