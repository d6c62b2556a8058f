// What the boot scene needs of the ad service: hand it the account key, start its initialisation and
// ask whether it has finished. The world's ad mediation service (AdMediation.h) answers it; with none
// installed, a stand-in that is ready at once does.
#pragma once

#include <memory>
#include <string>

namespace Engine {

class World;

class AdServiceReadiness {
public:
    virtual ~AdServiceReadiness() = default;
    // Sets the service's account key and starts its initialisation.
    virtual void Initialise(const std::string& sdkKey) = 0;
    // True once the service reported initialised.
    virtual bool IsInitialised() const = 0;

    // The one installed here, else the world's ad mediation service, else the ready-at-once stand-in.
    static AdServiceReadiness& Of(World& world);
    static void Install(World& world, std::unique_ptr<AdServiceReadiness> service);
};

}  // namespace Engine
