// The bays' shared meshes: painted lines open towards the road, a tint by kind, the VIP bay's gold paint
// and crown, and the padlock of a bay still to be opened.
#pragma once

#include <memory>

#include "passengers/bays/PlaceType.h"

namespace Engine {
struct MeshData;
}

namespace BayModel {

std::shared_ptr<const Engine::MeshData> Marking(PlaceType type);
std::shared_ptr<const Engine::MeshData> Padlock();

}  // namespace BayModel
