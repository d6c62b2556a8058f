// Node-tree helpers for the game.
#pragma once

namespace Engine {
class Node;
}

namespace Corvan::Framework {

class GameUtils {
public:
    // Sets the layer of the node and of every descendant; nothing for no node.
    static void SetLayer(Engine::Node* node, int layer);
};

}  // namespace Corvan::Framework
