/*
 * Provides the default analytics service, which writes to the diagnostic log, and the access point
 * through which a world's service is found or replaced. DescribeEvent builds the one-line text
 * that the default service logs for an event.
 */
#include "platform/services/AnalyticsService.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/services/InstalledService.h"

namespace Engine {

namespace {

class LoggingAnalytics final : public AnalyticsService {
public:
    void CheckAvailability(std::function<void(bool, std::string)> onAnswer) override {
        // Posted rather than called here, so the caller's callback runs only when the inbox
        // delivers it.
        World::Current().inbox.Post([onAnswer = std::move(onAnswer)] { onAnswer(true, "Available"); });
    }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        Log::Info("Analytics event {}", DescribeEvent(name, parameters));
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        Log::Info("Analytics property \"{}\" = \"{}\"", name, value);
    }
};

}  // namespace

std::string DescribeEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    std::string line = name;
    // The generic lambda formats whichever type the variant holds, so a parameter "level" with the
    // integer 3 adds " level=3".
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    return line;
}

AnalyticsService& AnalyticsService::Of(World& world) { return InstalledOf<AnalyticsService, LoggingAnalytics>(world); }

void AnalyticsService::Install(World& world, std::unique_ptr<AnalyticsService> service) {
    InstallService(world, std::move(service));
}

}  // namespace Engine
