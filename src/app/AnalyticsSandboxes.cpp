/*
 * Puts the sandbox services on a world in two stages. The remote values are read first, the one
 * step here whose failure is checked, so a refusal returns before the first Install. The services
 * then share one set of knobs, which must already be on the world, and the managers come last
 * because they use the services.
 */
#include "app/AnalyticsSandboxes.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/SandboxAnalytics.h"
#include "platform/services/SandboxAttribution.h"
#include "platform/services/SandboxConfig.h"
#include "platform/services/SandboxNetworkCountry.h"
#include "platform/services/SandboxRemoteConfig.h"
#include "platform/services/SandboxSocialSdk.h"
#include "platform/text/TextFile.h"
#include "tables/analytics/FacebookManager.h"
#include "tables/analytics/FirebaseManager.h"

bool InstallSandboxAnalytics(Engine::World& world, const std::filesystem::path& dataDir,
                             const std::optional<std::filesystem::path>& remoteConfig, std::string& error) {
    // Stays unset when no file is given, which is not the same as a file that holds no values.
    std::optional<Engine::RemoteValues> served;
    if (remoteConfig) {
        Engine::Outcome<std::string> text = Engine::ReadTextFile(*remoteConfig);
        // A read failure is passed on as a failed result, so the one check below reports an
        // unreadable file and refused text alike.
        Engine::Outcome<Engine::RemoteValues> values =
            text ? Engine::ReadRemoteValues(*text) : Engine::Outcome<Engine::RemoteValues>::Fail(text.error);
        if (!values) {
            error = remoteConfig->string() + ": " + values.error;
            return false;
        }
        served = std::move(*values);
        Engine::Log::Info("Remote configuration: {} values served from {}", served->size(), remoteConfig->string());
    }
    const Engine::Settings& knobs = Engine::SandboxConfig::Of(world);
    // Analytics and attribution share this log, so both write to one file under one session id.
    auto log = std::make_shared<Engine::AnalyticsLog>(dataDir / "analytics.jsonl", Engine::AnalyticsLog::NewSessionId());
    Engine::AnalyticsService::Install(world, std::make_unique<Engine::SandboxAnalytics>(knobs, log));
    Engine::AttributionService::Install(world, std::make_unique<Engine::SandboxAttribution>(world, knobs, log));
    Engine::RemoteConfigService::Install(
        world, std::make_unique<Engine::SandboxRemoteConfig>(knobs, std::move(served), dataDir / "remote_config.json"));
    Engine::NetworkCountry::Install(world, std::make_unique<Engine::SandboxNetworkCountry>(knobs));
    Engine::SocialSdk::Install(world, std::make_unique<Engine::SandboxSocialSdk>(knobs));
    FirebaseManager::Instance();
    FacebookManager::Instance();
    return true;
}
