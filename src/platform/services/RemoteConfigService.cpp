#include "platform/services/RemoteConfigService.h"

#include "platform/services/InstalledService.h"

namespace Engine {

namespace {

class NoRemoteValues final : public RemoteConfigService {
public:
    void Fetch(double, std::function<void(bool)> onDone) override {
        // Posted rather than called directly, so the callback doesn't run inside Fetch; false
        // tells the caller there is nothing new to activate.
        World::Current().inbox.Post([onDone = std::move(onDone)] { onDone(false); });
    }
    void Activate() override {}
    std::optional<std::string> GetValue(const std::string&) const override { return std::nullopt; }
    std::map<std::string, std::string> ActiveValues() const override { return {}; }
};

}  // namespace

RemoteConfigService& RemoteConfigService::Of(World& world) {
    return InstalledOf<RemoteConfigService, NoRemoteValues>(world);
}

void RemoteConfigService::Install(World& world, std::unique_ptr<RemoteConfigService> service) {
    InstallService(world, std::move(service));
}

}  // namespace Engine
