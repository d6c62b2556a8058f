// The node tags the engine itself gives meaning to.
#pragma once

namespace Engine::Tags {
inline constexpr const char* Untagged = "Untagged";      // every new node
inline constexpr const char* MainCamera = "MainCamera";  // Camera::main picks the camera of this node
}  // namespace Engine::Tags
