// A loaded scene: a name and the root nodes it owns.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Node;
class World;

class Scene {
public:
    Scene(std::string name, World& world);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    std::span<const std::unique_ptr<Node>> RootNodes() const { return roots; }
    Node* CreateNode(std::string nodeName);

private:
    friend class Node;
    friend class World;
    friend class SceneManager;
    std::string name;
    World& world;
    std::vector<std::unique_ptr<Node>> roots;
};

}  // namespace Engine
