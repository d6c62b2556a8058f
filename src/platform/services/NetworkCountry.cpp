#include "platform/services/NetworkCountry.h"

#include "platform/services/InstalledService.h"

namespace Engine {

namespace {

class NoNetworkCountry final : public NetworkCountry {
public:
    Outcome<std::string> CountryCode() override { return Outcome<std::string>::Ok(""); }
};

}  // namespace

NetworkCountry& NetworkCountry::Of(World& world) { return InstalledOf<NetworkCountry, NoNetworkCountry>(world); }

void NetworkCountry::Install(World& world, std::unique_ptr<NetworkCountry> service) {
    InstallService(world, std::move(service));
}

}  // namespace Engine
