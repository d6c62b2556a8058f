/*
 * Sends one ad revenue record to Firebase or to the attribution service. Both paths return on a
 * null record and pass the amount through ConvertRevenue, so the size check there covers them
 * alike.
 */
#include "tables/analytics/TrackingRevenueConnector.h"

#include "platform/core/Log.h"
#include "platform/services/AttributionService.h"
#include "tables/analytics/FirebaseManager.h"

namespace {
// The ad mediation service, as the attribution service names the network the revenue came through.
constexpr const char* kMediationNetwork = "ad_mediation";
}  // namespace

void TrackingRevenueConnector::TrackRevenueToFirebase(const Engine::AdRevenueInfo* revenue) {
    if (!revenue) return;
    // Works on a copy, since the caller's record is const and keeps its own amount.
    Engine::AdRevenueInfo converted = *revenue;
    converted.revenue = ConvertRevenue(revenue->revenue, RevenueSource::Any);
    FirebaseManager::Instance()->LogEvent_ad_impression(converted);
}

void TrackingRevenueConnector::TrackRevenueToAttribution(const Engine::AdRevenueInfo* revenue) {
    if (!revenue) return;
    Engine::AttributionService::Of(Engine::World::Current())
        .LogAdRevenue({kMediationNetwork,
                       "USD",
                       ConvertRevenue(revenue->revenue, RevenueSource::Any),
                       {{"ad_source", kMediationNetwork}, {"ad_format", "unit"}}});
}

double TrackingRevenueConnector::ConvertRevenue(double revenue, RevenueSource revenueSource) {
    // For Admob 2500000 becomes 2.5; for Any 2.5 stays 2.5.
    const double converted = revenueSource == RevenueSource::Admob ? revenue / 1000000.0 : revenue;
    // The limit applies after the division, so an Admob amount warns from 1000000000 up.
    if (converted >= 1000) {
        Engine::Log::Warning(
            "Impression Fail: {}////////////////// Check /////////////////////////------------------------------------------",
            converted);
    }
    return converted;
}
