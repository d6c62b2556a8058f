/*
 * Provides the default attribution service, which logs revenue and events but has no conversion
 * data or user id to give, and the access point through which a world's service is found or
 * replaced.
 */
#include "platform/services/AttributionService.h"

#include "platform/core/Log.h"
#include "platform/services/InstalledService.h"

namespace Engine {

namespace {

class SilentAttribution final : public AttributionService {
public:
    // The callback is discarded at once. Every caller gets the id 0, which is enough because
    // removal does nothing.
    ListenerId AddConversionListener(std::function<void(const ConversionData&)>) override { return 0; }
    void RemoveConversionListener(ListenerId) override {}
    std::string UserId() const override { return {}; }
    void LogAdRevenue(const AdRevenueReport& report) override {
        Log::Info("Attribution ad revenue {} {} from {}", report.revenue, report.currency, report.monetisationNetwork);
    }
    // Only the number of values is logged, not their contents.
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        Log::Info("Attribution event \"{}\" ({} values)", name, values.size());
    }
};

}  // namespace

AttributionService& AttributionService::Of(World& world) {
    return InstalledOf<AttributionService, SilentAttribution>(world);
}

void AttributionService::Install(World& world, std::unique_ptr<AttributionService> service) {
    InstallService(world, std::move(service));
}

}  // namespace Engine
