#include "platform/services/AdServiceReadiness.h"

#include "platform/core/World.h"
#include "platform/services/AdMediation.h"

namespace Engine {

namespace {

class ReadyAtOnce final : public AdServiceReadiness {
public:
    void Initialise(const std::string&) override {}
    bool IsInitialised() const override { return true; }
};

struct ReadyAtOnceFallback {
    ReadyAtOnce service;
};

struct InstalledAdService {
    explicit InstalledAdService(std::unique_ptr<AdServiceReadiness> installed) : service(std::move(installed)) {}
    std::unique_ptr<AdServiceReadiness> service;
};

}  // namespace

AdServiceReadiness& AdServiceReadiness::Of(World& world) {
    // One installed for the boot alone (tests) comes first, then the mediation service's own.
    if (InstalledAdService* installed = world.services.Find<InstalledAdService>()) return *installed->service;
    // AdMediation derives from AdServiceReadiness, so the mediation object itself is returned,
    // with no adapter.
    if (AdMediation* mediation = AdMediation::Find(world)) return *mediation;
    ReadyAtOnceFallback* fallback = world.services.Find<ReadyAtOnceFallback>();
    // Created on first need and stored in the world, so the returned reference outlives this call.
    if (!fallback) fallback = &world.services.Emplace<ReadyAtOnceFallback>();
    return fallback->service;
}

void AdServiceReadiness::Install(World& world, std::unique_ptr<AdServiceReadiness> service) {
    world.services.Emplace<InstalledAdService>(std::move(service));
}

}  // namespace Engine
