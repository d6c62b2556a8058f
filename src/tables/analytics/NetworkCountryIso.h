// The device's network country, as the acquisition tiers read it.
#pragma once

#include <optional>
#include <string>

class NetworkCountryIso {
public:
    // The two-letter code as the device reports it, or none (no code, or the query failed: logged).
    static std::optional<std::string> GetNetworkCountryIso();
};
