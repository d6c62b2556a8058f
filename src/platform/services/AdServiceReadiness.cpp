#include "platform/services/AdServiceReadiness.h"

#include "platform/core/World.h"

namespace Engine {

namespace {

class ReadyAtOnce final : public AdServiceReadiness {
public:
    void Initialise(const std::string&) override {}
    bool IsInitialised() const override { return true; }
};

struct InstalledAdService {
    explicit InstalledAdService(std::unique_ptr<AdServiceReadiness> installed) : service(std::move(installed)) {}
    std::unique_ptr<AdServiceReadiness> service;
};

}  // namespace

AdServiceReadiness& AdServiceReadiness::Of(World& world) {
    InstalledAdService* installed = world.services.Find<InstalledAdService>();
    if (!installed) installed = &world.services.Emplace<InstalledAdService>(std::make_unique<ReadyAtOnce>());
    return *installed->service;
}

void AdServiceReadiness::Install(World& world, std::unique_ptr<AdServiceReadiness> service) {
    world.services.Emplace<InstalledAdService>(std::move(service));
}

}  // namespace Engine
