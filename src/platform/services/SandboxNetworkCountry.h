// The network-country stand-in. The code is "country.code" when set, else the environment variable
// BUSYARD_COUNTRY, else none; "country.mode" "absent" reports none and "fail" fails with
// "country.error".
#pragma once

#include <string>

#include "platform/core/Settings.h"
#include "platform/services/NetworkCountry.h"

namespace Engine {

class SandboxNetworkCountry final : public NetworkCountry {
public:
    explicit SandboxNetworkCountry(const Settings& knobs);
    Outcome<std::string> CountryCode() override;

private:
    std::string mode;
    std::string code;
    std::string error;
};

}  // namespace Engine
