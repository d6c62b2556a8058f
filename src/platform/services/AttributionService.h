// The attribution service: which campaign brought the install (its conversion data), and the
// advertisement revenue and purchases reported back to it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {

class World;

struct ConversionData {
    std::string campaign;  // empty for an organic install
    std::string userId;    // the service's id of this install
};

// An advertisement's revenue as the attribution service takes it.
struct AdRevenueReport {
    std::string monetisationNetwork;
    std::string currency;
    double revenue = 0;
    std::map<std::string, std::string> extra;
};

// The service's standard purchase event and its value names; an adapter of a real service maps them
// to that service's own constants.
namespace AttributionPurchase {
inline constexpr const char* kEvent = "purchase";
inline constexpr const char* kCurrency = "currency";
inline constexpr const char* kRevenue = "revenue";
inline constexpr const char* kContentType = "content_type";
inline constexpr const char* kQuantity = "quantity";
}  // namespace AttributionPurchase

class AttributionService {
public:
    using ListenerId = int;

    virtual ~AttributionService() = default;
    // Calls `onConversionData` through the inbox when the conversion data arrives, or at once (through
    // the inbox) when it already has; never when the service never delivers it.
    virtual ListenerId AddConversionListener(std::function<void(const ConversionData&)> onConversionData) = 0;
    virtual void RemoveConversionListener(ListenerId id) = 0;
    // The service's id of this install (empty before the service knows it).
    virtual std::string UserId() const = 0;

    virtual void LogAdRevenue(const AdRevenueReport& report) = 0;
    // A named event with text values (the purchase event among them).
    virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;

    // The world's service; until a start-up installs one, a stand-in that never delivers conversion
    // data and logs what it is given.
    static AttributionService& Of(World& world);
    static void Install(World& world, std::unique_ptr<AttributionService> service);
};

}  // namespace Engine
