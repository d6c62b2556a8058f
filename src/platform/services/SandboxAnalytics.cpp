#include "platform/services/SandboxAnalytics.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Engine {

SandboxAnalytics::SandboxAnalytics(const Settings& knobs, std::shared_ptr<AnalyticsLog> log)
    : available(knobs.GetBool("analytics.available", true)),
      status(knobs.GetString("analytics.status", available ? "Available" : "UnavailableOther")),
      log(std::move(log)) {}

void SandboxAnalytics::CheckAvailability(std::function<void(bool, std::string)> onAnswer) {
    World::Current().inbox.Post([onAnswer = std::move(onAnswer), available = available, status = status] {
        onAnswer(available, status);
    });
}

void SandboxAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Also in the diagnostic log, as the plain stand-in writes it, so a log shows the events in place.
    Log::Info("Analytics event {}", DescribeEvent(name, parameters));
    log->Event(name, parameters);
}

void SandboxAnalytics::SetUserProperty(const std::string& name, const std::string& value) { log->Property(name, value); }

}  // namespace Engine
