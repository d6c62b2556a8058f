// Where the bay row, the passenger line and a garage's spots stand, in board metres (+x right, +z up
// the screen, y up). The camera fit and the docs read the same numbers.
#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "passengers/bays/PlaceType.h"

namespace PassengerLayout {

// The bay row: bay k at x = BayFirstX + k × BaySpacing, parked facing +z; k is AreaIndex and search order.
inline constexpr int BayCount = 7;
inline constexpr float BaySpacing = 1.7f;
inline constexpr float BayFirstX = -5.1f;
inline constexpr float BayStopZ = 8.4f;            // bus centre; a 10-seater reaches z 6.7 .. 10.1
inline constexpr float BayEnterZ = 6.2f;           // turn-in point and exit lane, above the lot's road
inline constexpr float BayStickmanEnterZ = 10.6f;  // passengers step off the walkway here, at the nose
inline constexpr std::array<PlaceType, BayCount> BayKinds{PlaceType::Normal, PlaceType::Normal, PlaceType::Normal,
                                                           PlaceType::Normal, PlaceType::Ads,    PlaceType::Ads,
                                                           PlaceType::VipIAP};
inline constexpr float VipAdsBayX = -6.8f;  // the VIP booster's bay, left of the row
inline constexpr int VipAdsAreaIndex = BayCount;
constexpr float BayX(int index) { return BayFirstX + static_cast<float>(index) * BaySpacing; }

// The passenger line: spot 0 (the head) at the left; the line runs right to the turn spot, then up to
// the spawn point at its tail. Passengers walk towards -x below the turn and towards -z above it.
inline constexpr float LineSpacing = 1.15517258644104f;
inline constexpr float LineZ = 11.6f;
inline constexpr int LineTurnIndex = 11;
inline constexpr int LineSpots = 15;
inline constexpr float LineTurnX = 6.0f;
constexpr glm::vec3 LineSpot(int index) {
    if (index <= LineTurnIndex)
        return {LineTurnX - static_cast<float>(LineTurnIndex - index) * LineSpacing, 0.0f, LineZ};
    return {LineTurnX, 0.0f, LineZ + static_cast<float>(index - LineTurnIndex) * LineSpacing};
}
// From the head down to the walkway along the bays' noses.
inline constexpr float LineExitX = LineTurnX - static_cast<float>(LineTurnIndex + 1) * LineSpacing;
inline constexpr glm::vec3 LineExit0{LineExitX, 0.0f, LineZ};
inline constexpr glm::vec3 LineExit1{LineExitX, 0.0f, BayStickmanEnterZ};

// A garage (1.6 × 1.6, releasing along its local +z): the released bus's centre stands this far in front
// of the garage centre, which keeps a 10-seater clear of the box.
inline constexpr float GarageSize = 1.6f;
inline constexpr float GarageExitDistance = 2.6f;

}  // namespace PassengerLayout
