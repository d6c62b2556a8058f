// The paved path of the passengers as one shared mesh: the line's pavement, its tail up to the spawn
// point, the step down at its head and the walkway along the bays' noses, each edged by a low kerb.
#pragma once

#include <memory>

namespace Engine {
struct MeshData;
}

namespace WalkwayModel {

// In board coordinates: drawn at the origin.
std::shared_ptr<const Engine::MeshData> Paths();

}  // namespace WalkwayModel
