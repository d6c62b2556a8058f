// The analytics stand-in: every event and user property sent becomes a line of analytics.jsonl.
// Knobs ("analytics"): "available" (default true) and the "status" it reports when not.
#pragma once

#include <memory>

#include "platform/core/Settings.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/AnalyticsService.h"

namespace Engine {

class SandboxAnalytics final : public AnalyticsService {
public:
    SandboxAnalytics(const Settings& knobs, std::shared_ptr<AnalyticsLog> log);

    void CheckAvailability(std::function<void(bool available, std::string status)> onAnswer) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    bool available;
    std::string status;
    std::shared_ptr<AnalyticsLog> log;
};

}  // namespace Engine
