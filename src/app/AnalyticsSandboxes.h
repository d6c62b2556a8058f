// The stand-ins of the analytics, remote-configuration, attribution, network-country and social
// services, installed on a world at start, and the managers that use them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {
class World;
}

// Installs the stand-ins with the world's sandbox knobs, writing into `dataDir`, with the remote
// values of `remoteConfig` when given, then creates FirebaseManager and FacebookManager. False, with
// the reason, when `remoteConfig` cannot be read; nothing is installed then.
bool InstallSandboxAnalytics(Engine::World& world, const std::filesystem::path& dataDir,
                             const std::optional<std::filesystem::path>& remoteConfig, std::string& error);
