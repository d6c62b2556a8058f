// What the boot scene needs of the ad service: hand it the account key, start its initialisation and
// ask whether it has finished. The ad services install theirs per world; until then the world's answer
// is a stand-in that is ready at once.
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

    // The world's ad service (the ready-at-once stand-in when none is installed).
    static AdServiceReadiness& Of(World& world);
    static void Install(World& world, std::unique_ptr<AdServiceReadiness> service);
};

}  // namespace Engine
