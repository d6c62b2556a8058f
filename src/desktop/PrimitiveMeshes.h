// The primitive shapes as meshes of unit size (each fits a 1×1×1 box centred on the origin), painted
// white with full tint share so the renderer's colour is theirs.
#pragma once

#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"

namespace Desktop {

Engine::MeshData PrimitiveMesh(Engine::MeshShape shape);

}  // namespace Desktop
