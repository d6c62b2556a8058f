// The device's network country code, as its telephony service reports it.
#pragma once

#include <memory>
#include <string>

#include "platform/text/Outcome.h"

namespace Engine {

class World;

class NetworkCountry {
public:
    virtual ~NetworkCountry() = default;
    // The two-letter code as reported (any case); an empty code when the device reports none; a
    // failure with its message when the query fails.
    virtual Outcome<std::string> CountryCode() = 0;

    // The world's service; until a start-up installs one, a stand-in that reports no code.
    static NetworkCountry& Of(World& world);
    static void Install(World& world, std::unique_ptr<NetworkCountry> service);
};

}  // namespace Engine
