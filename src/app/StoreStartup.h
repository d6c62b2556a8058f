// The purchases and the acquisition tiers at start: the sandbox store (its ledger in the data folder),
// the purchase controller wired to the screens, and the campaign controller that picks the offering.
#pragma once

#include <filesystem>

namespace Engine {
class World;
}

void InstallSandboxStore(Engine::World& world, const std::filesystem::path& dataDir);
