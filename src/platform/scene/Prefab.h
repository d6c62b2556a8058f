// A template for nodes: a builder that makes one instance under a parent and returns its root.
#pragma once

#include <functional>

namespace Engine {

class Node;
using Prefab = std::function<Node*(Node* parent)>;

}  // namespace Engine
