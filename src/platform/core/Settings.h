// Deployment settings: service account keys and endpoints, the level cipher's pass phrase and constants.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// A read-only tree of settings from a JSON file (assets/settings.json unless told otherwise), read by
// dotted key paths such as "cipher.pass". Cheap to copy.
class Settings {
public:
    Settings();

    // Reads `file`. A missing or malformed file gives one error line naming it and empty settings, so
    // every getter then answers its fallback.
    static Settings Load(const std::filesystem::path& file);
    // These settings with `patch` laid over them key by key (a JSON merge patch).
    Settings Overlaid(const nlohmann::ordered_json& patch) const;

    // The settings in effect: the current world's (World::settings). With no world, as in the level
    // tools' plain commands, the shipped file's, read once and never changed.
    static const Settings& Current();

    bool Has(std::string_view keyPath) const;
    // A missing key answers the fallback quietly; a value of another type answers it with a warning line.
    std::string GetString(std::string_view keyPath, std::string_view fallback = {}) const;
    int GetInt(std::string_view keyPath, int fallback = 0) const;
    double GetDouble(std::string_view keyPath, double fallback = 0.0) const;
    bool GetBool(std::string_view keyPath, bool fallback = false) const;

private:
    const nlohmann::ordered_json* Find(std::string_view keyPath) const;
    std::shared_ptr<const nlohmann::ordered_json> root;
};

}  // namespace Engine
