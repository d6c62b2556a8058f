// The ground of the board as one shared mesh: the lot's asphalt with its painted border, the road round
// it with its lane marks and outer kerb, the exit lane running off to the right, and the bays' apron.
#pragma once

#include <memory>

namespace Engine {
struct MeshData;
}

namespace LotModel {

std::shared_ptr<const Engine::MeshData> Ground();

}  // namespace LotModel
