// Advertisement revenue on its way to analytics ("ad_impression") and to the attribution service.
#pragma once

#include "platform/services/AdRevenueInfo.h"

enum class RevenueSource { Admob = 0, Any = 1 };

class TrackingRevenueConnector {
public:
    // Nothing is sent for a missing record.
    static void TrackRevenueToFirebase(const Engine::AdRevenueInfo* revenue);
    static void TrackRevenueToAttribution(const Engine::AdRevenueInfo* revenue);

    // Micro-units for Admob, the revenue itself for Any. A result of 1000 or more is logged as suspect
    // and still returned.
    static double ConvertRevenue(double revenue, RevenueSource revenueSource);
};
