/*
 * Plays an attribution service whose conversion data arrives at most once, through the world's
 * inbox after a set delay. Arrival logs the data, stores it and tells the listeners present; a
 * listener added later gets the stored data from a posted task. Revenue and named events go
 * straight to the shared log.
 */
#include "platform/services/SandboxAttribution.h"

#include "platform/core/World.h"

namespace Engine {

SandboxAttribution::SandboxAttribution(World& world, const Settings& knobs, std::shared_ptr<AnalyticsLog> log)
    : world(world), log(std::move(log)) {
    if (!knobs.GetBool("attribution.deliver", true)) return;
    ConversionData data{knobs.GetString("attribution.campaign"), knobs.GetString("attribution.userId", "sandbox-user")};
    world.inbox.PostAfter(knobs.GetDouble("attribution.delaySeconds", 0.0),
                          [this, data = std::move(data)]() mutable { Arrive(std::move(data)); });
}

AttributionService::ListenerId SandboxAttribution::AddConversionListener(
    std::function<void(const ConversionData&)> onConversionData) {
    const ListenerId id = nextId++;
    listeners[id] = std::move(onConversionData);
    // Posted so that the caller has its id before the listener runs; Tell looks the id up then, so
    // a listener removed meanwhile is skipped.
    if (arrived) world.inbox.Post([this, id] { Tell(id); });
    return id;
}

void SandboxAttribution::Arrive(ConversionData data) {
    log->Attribution("conversion_data", {{"campaign", data.campaign}, {"user_id", data.userId}});
    arrived = std::move(data);
    std::vector<ListenerId> ids;
    // The ids are copied first because a listener may remove entries while being told, which could
    // invalidate an iterator over the map.
    for (const auto& entry : listeners) ids.push_back(entry.first);
    for (const ListenerId id : ids) Tell(id);
}

// Looked up again each time: a listener may remove itself or another one.
void SandboxAttribution::Tell(ListenerId id) {
    const auto found = listeners.find(id);
    if (found != listeners.end() && arrived) {
        // The copy keeps the function alive if the listener removes its own entry during the call.
        const auto listener = found->second;
        listener(*arrived);
    }
}

void SandboxAttribution::LogAdRevenue(const AdRevenueReport& report) {
    Json::Value params = {{"monetisation_network", report.monetisationNetwork},
                          {"currency", report.currency},
                          {"revenue", report.revenue}};
    for (const auto& [key, value] : report.extra) params[key] = value;
    log->Attribution("ad_revenue", std::move(params));
}

void SandboxAttribution::LogEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    Json::Value params = Json::Value::object();
    for (const auto& [key, value] : values) params[key] = value;
    log->Attribution(name, std::move(params));
}

}  // namespace Engine
