// The analytics service: named events with typed parameters, and user properties. Game code reaches it
// only through FirebaseManager's queue.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class World;

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

// "name a=1 b=text": an event as the diagnostic log and the dumps show it.
std::string DescribeEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // Asks whether the service can be used; the answer (with the service's status text) comes through
    // the world's inbox.
    virtual void CheckAvailability(std::function<void(bool available, std::string status)> onAnswer) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    // The world's service; until a start-up installs one, a stand-in that is available and writes
    // each event to the diagnostic log.
    static AnalyticsService& Of(World& world);
    static void Install(World& world, std::unique_ptr<AnalyticsService> service);
};

}  // namespace Engine
