// The bus of each size as shared meshes (painted body; glass, lights, wheels and the seat grid seen
// through its open top), its glass roof, and where its seats are.
#pragma once

#include <memory>

#include <glm/vec3.hpp>

namespace Engine {
struct MeshData;
}

namespace BusModel {

// Where seat `seat` of a bus of `busType` is, from the bus's root: pairs across the aisle, front to back.
glm::vec3 SeatPosition(int busType, int seat);

// Body paint takes the renderer's tint; glass, tyres, lights and seats keep their own colours. The body
// (shell and cab) casts the bus's shadow; the details (windows, lights, wheels, seats) would only add
// triangles to the sun's pass for shadows the body's already covers.
std::shared_ptr<const Engine::MeshData> Body(int busType);
std::shared_ptr<const Engine::MeshData> Details(int busType);
// Plain boxes of the body and the cab, which the sun's pass draws in the body's place.
std::shared_ptr<const Engine::MeshData> Shadow(int busType);
// The glass over the seats, drawn see-through; it comes off on the way into the bays.
std::shared_ptr<const Engine::MeshData> Roof(int busType);
// Height of the cab's flat roof at the front, where the colour mark lies, and its centre along the bus.
inline constexpr float CabTop = 0.76f;
float CabCentreZ(int busType);

}  // namespace BusModel
