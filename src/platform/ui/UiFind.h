// Interface nodes by path of names: "Panel/ButtonClose" is the child "ButtonClose" of the child
// "Panel" of the root. Inactive nodes are found too: popups bind their fields before they show.
#pragma once

#include <string_view>

#include "platform/scene/Node.h"

namespace Engine {

// The node at `path` below `root` (the root itself for ""), or null when a name on the way is missing.
Node* UiFind(Node* root, std::string_view path);

}  // namespace Engine
