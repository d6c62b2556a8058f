// The knobs of the outside services' stand-ins: assets/sandbox.json, with a file of the player's
// (`--sandbox FILE`) laid over it key by key. Each service reads its own section: "ads", "store",
// "remote", "analytics", "attribution", "country", "social".
#pragma once

#include <filesystem>
#include <optional>

#include "platform/core/Settings.h"
#include "platform/text/Outcome.h"

namespace Engine {

class World;

class SandboxConfig {
public:
    // The shipped file, with `overlay` laid over it when given. An overlay that cannot be read or is
    // not a JSON object is refused with the reason; a damaged shipped file reads as empty (logged).
    static Outcome<Settings> Load(const std::optional<std::filesystem::path>& overlay);

    // The world's knobs; the shipped file's until a start-up installs others.
    static const Settings& Of(World& world);
    static void Install(World& world, Settings config);
};

}  // namespace Engine
