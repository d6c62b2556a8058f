// Where things stand on the board, in metres: the lot is the plane y = 0, +x right, +z up the screen.
// The bay row and the passenger line above the lot are laid out by their own pieces (PassengerPrefabs).
#pragma once

#include <array>

#include <glm/vec3.hpp>

namespace BoardGeometry {

// The standing area of the lot.
inline constexpr float LotMinX = -7.0f, LotMaxX = 7.0f, LotMinZ = -10.0f, LotMaxZ = 5.0f;
// The road around the lot runs along the inner faces of the (invisible) border colliders, so a bus's
// border hit and the route's corners lie on the road's centre line.
inline constexpr float RoadOffset = 0.75f;
inline constexpr float RoadMinX = LotMinX - RoadOffset, RoadMaxX = LotMaxX + RoadOffset;
inline constexpr float RoadMinZ = LotMinZ - RoadOffset, RoadMaxZ = LotMaxZ + RoadOffset;
inline constexpr float WallThickness = 0.5f, WallHeight = 1.0f;

// Bus footprints (width × length) and seats by BusType; a bus faces its local +z.
inline constexpr float BusWidth = 1.0f;
inline constexpr std::array<float, 3> BusLength{2.0f, 2.6f, 3.4f};
inline constexpr std::array<int, 3> BusSeats{4, 6, 10};
inline constexpr float BusHeight = 0.8f;

// Garage footprint; it releases its buses along its local +z.
inline constexpr float GarageSize = 1.6f;

// Full buses leave along the bays' enter line to the right; bay k's exit target is this point shifted
// 2.28 k to the left, which keeps every target right of the bay's run-out point and off screen.
inline constexpr glm::vec3 ExitPoint{30.0f, 0.0f, 6.2f};
// The level title, in the free space above the passenger line.
inline constexpr glm::vec3 LevelTitlePosition{-0.8f, 0.05f, 14.7f};

// Where the win's confetti is thrown up from: over the middle of the lot.
inline constexpr glm::vec3 WinConfettiPosition{0.0f, 1.0f, -2.0f};

// The zone across the bay entrances where buses drop their removable parts on the way in.
inline constexpr glm::vec3 RemovePartZoneCenter{0.0f, 0.4f, 7.3f};
inline constexpr glm::vec3 RemovePartZoneSize{16.0f, 0.8f, 0.6f};

// The camera looks down at CameraTilt degrees from the ground onto the board's centre line. The fields of
// view per screen shape keep the road's full width, the bays and the passenger line in view from 3:4 to
// 9:21 with a few per cent to spare (the 31 degrees between 2:1 and 21:9 are fixed, which sets the
// distance).
inline constexpr float CameraTilt = 55.0f;
inline constexpr float CameraDistance = 85.0f;
// Clip planes close around the board: depth precision is what keeps the lot's flat layers apart.
inline constexpr float CameraNear = 30.0f, CameraFar = 200.0f;
inline constexpr float ViewCenterZ = 1.5f;
inline constexpr float FieldOfView3By4 = 18.5f;
inline constexpr float FieldOfView9By16 = 24.5f;
inline constexpr float FieldOfView1By2 = 27.0f;
inline constexpr float FieldOfView9By21 = 32.0f;
inline constexpr float FieldOfViewDefault = 27.5f;

}  // namespace BoardGeometry
