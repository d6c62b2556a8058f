/*
 * Asks the platform's network country service, for the current world, which code the device
 * reports, and folds a failed query and an empty code into the same nullopt.
 */
#include "tables/analytics/NetworkCountryIso.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/NetworkCountry.h"

std::optional<std::string> NetworkCountryIso::GetNetworkCountryIso() {
    Engine::Outcome<std::string> code = Engine::NetworkCountry::Of(Engine::World::Current()).CountryCode();
    if (!code) {
        Engine::Log::Warning("Error getting network country ISO: {}", code.error);
        return std::nullopt;
    }
    if (code->empty()) return std::nullopt;
    return *code;
}
