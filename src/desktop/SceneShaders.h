// GLSL of the scene's meshes: the lit draw (sun with soft shadows, sky and ground fill, a rim of sky
// light, highlight and glow) and the sun's depth pass. Both read the per-instance data of MeshInstances.
#pragma once

namespace Desktop::SceneShaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;

}  // namespace Desktop::SceneShaders
