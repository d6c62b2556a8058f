/*
 * Answers the country query from values read once at construction, with the mode choosing between
 * a failure, an empty answer and the code.
 */
#include "platform/services/SandboxNetworkCountry.h"

#include <cstdlib>

namespace Engine {

SandboxNetworkCountry::SandboxNetworkCountry(const Settings& knobs)
    : mode(knobs.GetString("country.mode", "ok")),
      code(knobs.GetString("country.code")),
      error(knobs.GetString("country.error", "the telephony service is not available")) {
    // The environment is consulted only when the knobs give no code, so a configured one wins.
    if (code.empty())
        if (const char* fromEnvironment = std::getenv("BUSYARD_COUNTRY")) code = fromEnvironment;
}

Outcome<std::string> SandboxNetworkCountry::CountryCode() {
    if (mode == "fail") return Outcome<std::string>::Fail(error);
    if (mode == "absent") return Outcome<std::string>::Ok("");
    return Outcome<std::string>::Ok(code);
}

}  // namespace Engine
