// The shared meshes of the scenery round the lot. Parts that vary between copies (house walls, hulls,
// awning stripes) take the renderer's tint; everything else keeps its own paint. Each stands on its
// origin and shows its front to the camera (-z).
#pragma once

#include <memory>

namespace Engine {
struct MeshData;
}

namespace SceneryModels {

using Mesh = std::shared_ptr<const Engine::MeshData>;

Mesh LatticeTower();
Mesh House();
Mesh Tree();
Mesh StreetLamp();
// A flat expanse of water with ripples, `WaterSize` metres square round its origin.
inline constexpr float WaterSize = 40.0f;
Mesh Water();
Mesh Quay();  // a stone edge `WaterSize` long along x
Mesh Pier();  // a plank walk `WaterSize` long along z
Mesh Boat();
Mesh Lighthouse();
Mesh Stall();
// A crate of fruit of kind 0 (apples), 1 (oranges) or 2 (limes).
Mesh Crate(int fruit);

}  // namespace SceneryModels
