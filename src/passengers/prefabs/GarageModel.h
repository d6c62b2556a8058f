// The garage's shared meshes: walls with a door frame on the release side (+z), the flat roof that
// takes the next bus's colour, the sign plaque on the roof and the roller door.
#pragma once

#include <memory>

namespace Engine {
struct MeshData;
}

namespace GarageModel {

inline constexpr float WallHeight = 1.0f;
inline constexpr float RoofTop = 1.16f;      // where the sign plaque lies
inline constexpr float DoorTop = 0.86f;      // the door hangs from here and rolls up into the lintel
inline constexpr float DoorRolledUp = 0.06f;  // the door's height share when open

std::shared_ptr<const Engine::MeshData> Walls();
std::shared_ptr<const Engine::MeshData> Roof();
std::shared_ptr<const Engine::MeshData> Sign();
// Hangs down from its origin; scaled in y to roll it up.
std::shared_ptr<const Engine::MeshData> Door();

}  // namespace GarageModel
