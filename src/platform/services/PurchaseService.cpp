#include "platform/services/PurchaseService.h"

#include "platform/core/World.h"
#include "platform/services/InstalledService.h"

namespace Engine {

namespace {

constexpr const char* NoStore = "no purchase service is installed";

// Answers every request with an error, through the inbox like any store.
class NoPurchaseService final : public PurchaseService {
public:
    explicit NoPurchaseService(World& world) : world(world) {}
    void Initialise(const PurchaseSettings&) override {}
    void FetchOfferings(std::function<void(std::vector<StoreOffering>, std::string)> onAnswer) override {
        // The callback is moved into the task because the parameter is gone by the time the inbox
        // runs it.
        world.inbox.Post([onAnswer = std::move(onAnswer)] { onAnswer({}, NoStore); });
    }
    void Purchase(const std::string&, std::function<void(PurchaseResult)> onAnswer) override {
        world.inbox.Post([onAnswer = std::move(onAnswer)] {
            // The transaction stays unset, which tells the caller that nothing was charged and
            // nothing needs finishing.
            PurchaseResult result;
            result.error = NoStore;
            onAnswer(result);
        });
    }
    void Restore(std::function<void(RestoreResult)> onAnswer) override {
        world.inbox.Post([onAnswer = std::move(onAnswer)] {
            RestoreResult result;
            result.error = NoStore;
            onAnswer(result);
        });
    }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetPendingListener(std::function<void(const StoreTransaction&)>) override {}
    void Finish(const std::string&) override {}
    std::vector<StoreTransaction> Unfinished() const override { return {}; }
    std::vector<StoreEntitlement> Entitlements() const override { return {}; }

private:
    World& world;
};

}  // namespace

PurchaseService& PurchaseService::Of(World& world) {
    if (auto* installed = world.services.Find<InstalledService<PurchaseService>>()) return *installed->service;
    InstallService<PurchaseService>(world, std::make_unique<NoPurchaseService>(world));
    return Of(world);
}

const PurchaseService* PurchaseService::Find(const World& world) {
    const auto* installed = world.services.Find<InstalledService<PurchaseService>>();
    return installed ? installed->service.get() : nullptr;
}

void PurchaseService::Install(World& world, std::unique_ptr<PurchaseService> service) {
    InstallService<PurchaseService>(world, std::move(service));
}

}  // namespace Engine
