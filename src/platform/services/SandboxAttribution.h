// The attribution stand-in. Knobs ("attribution"): "campaign" and "userId" of the conversion data,
// delivered "delaySeconds" (unscaled) after start, or never with "deliver": false. Revenue and named
// events become "attribution" lines of analytics.jsonl, and so does the conversion data when it arrives.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/core/Settings.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/AttributionService.h"

namespace Engine {

class World;

class SandboxAttribution final : public AttributionService {
public:
    // Starts the countdown to the conversion data on `world`'s inbox.
    SandboxAttribution(World& world, const Settings& knobs, std::shared_ptr<AnalyticsLog> log);

    ListenerId AddConversionListener(std::function<void(const ConversionData&)> onConversionData) override;
    void RemoveConversionListener(ListenerId id) override { listeners.erase(id); }
    std::string UserId() const override { return arrived ? arrived->userId : std::string{}; }
    void LogAdRevenue(const AdRevenueReport& report) override;
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

private:
    void Arrive(ConversionData data);
    void Tell(ListenerId id);

    World& world;
    std::shared_ptr<AnalyticsLog> log;
    std::optional<ConversionData> arrived;
    std::map<ListenerId, std::function<void(const ConversionData&)>> listeners;
    ListenerId nextId = 1;
};

}  // namespace Engine
