/*
 * Builds the settings that drive the sandbox services and keeps one set per world. Load lays an
 * optional overlay file over the shipped settings; Of loads the shipped settings alone on first
 * use if none were installed.
 */
#include "platform/services/SandboxConfig.h"

#include "platform/core/Assets.h"
#include "platform/core/World.h"
#include "platform/text/Json.h"

namespace Engine {

namespace {

struct InstalledSandboxConfig {
    explicit InstalledSandboxConfig(Settings installed) : config(std::move(installed)) {}
    Settings config;
};

}  // namespace

Outcome<Settings> SandboxConfig::Load(const std::optional<std::filesystem::path>& overlay) {
    Settings shipped = Settings::Load(Assets::Path("sandbox.json"));
    if (!overlay) return Outcome<Settings>::Ok(std::move(shipped));
    Outcome<Json::Value> patch = Json::ParseFile(*overlay);
    if (!patch) return Outcome<Settings>::Fail("sandbox file " + overlay->string() + ": " + patch.error);
    if (!patch->is_object()) return Outcome<Settings>::Fail("sandbox file " + overlay->string() + ": not a JSON object");
    return Outcome<Settings>::Ok(shipped.Overlaid(*patch));
}

const Settings& SandboxConfig::Of(World& world) {
    InstalledSandboxConfig* installed = world.services.Find<InstalledSandboxConfig>();
    // The result is dereferenced without a check because Load returns a failure only on account of
    // an overlay, and none is passed here.
    if (!installed) installed = &world.services.Emplace<InstalledSandboxConfig>(*Load(std::nullopt));
    return installed->config;
}

void SandboxConfig::Install(World& world, Settings config) {
    world.services.Emplace<InstalledSandboxConfig>(std::move(config));
}

}  // namespace Engine
