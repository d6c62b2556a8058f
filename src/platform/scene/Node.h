// A node of the scene graph: name, tag, layer, activation, local transform, ordered children, components.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Object.h"
#include "platform/scene/Tags.h"

namespace Engine {

class Behaviour;
class Scene;
class World;

class Node final : public Object {
public:
    std::string name;
    std::string tag = Tags::Untagged;
    int layer = 0;  // physics layer index 0..31 (see the game's Layers)

    // Local transform relative to the parent (or the world for a root node). Plain fields: the world
    // transform is derived on request by walking up the parents, each of which keeps its last result
    // while its own fields and its parent's result are unchanged.
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    // Creates a node under `parent`, or as a root of the world's active scene when parent is null.
    static Node* Create(std::string name, Node* parent = nullptr);

    // Activation. A node is active in the hierarchy when it and all its parents are active-self.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy. Children are owned by their parent; order is draw and input order.
    Node* Parent() const { return parent; }
    Scene* GetScene() const { return scene; }
    std::span<const std::unique_ptr<Node>> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node* GetChild(int index) const { return children[static_cast<size_t>(index)].get(); }
    Node* Find(std::string_view childName) const;  // direct child by name, or null
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Moves this node under `newParent` (null: a root of its scene). With worldPositionStays the
    // world placement is kept, else the local fields are kept.
    void SetParent(Node* newParent, bool worldPositionStays = true);
    bool IsChildOf(const Node* ancestor) const;

    // World transform.
    glm::mat4 LocalToWorldMatrix() const;
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 worldPosition);
    glm::quat Rotation() const;
    void SetRotation(glm::quat worldRotation);
    glm::vec3 LossyScale() const;
    glm::vec3 EulerAngles() const;              // world rotation as degrees about x, y, z
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 Forward() const;  // world +z of this node
    glm::vec3 Right() const;    // world +x
    glm::vec3 Up() const;       // world +y
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});

    // Components. AddComponent runs Awake (and OnEnable) at once when the node is active.
    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    std::span<const std::unique_ptr<Behaviour>> Components() const { return components; }
    // Changes whenever a component is added or removed, so a cache of what a node holds can tell it is stale.
    std::uint32_t ComponentsVersion() const { return componentsVersion; }

    ~Node() override;

private:
    friend class World;
    friend class Scene;
    friend class Behaviour;
    Node(std::string name, World& world);

    Behaviour* Attach(std::unique_ptr<Behaviour> behaviour);
    void RefreshActivation(bool parentActive);
    void SetSceneRecursive(Scene* newScene);
    std::vector<std::unique_ptr<Node>>& SiblingList() const;

    // The world matrix of the last request and what it was made from. Stamps are unique over the
    // program, so a child sees any change of its parent's matrix, even from a new node at the same address.
    struct WorldCache {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        const Node* parent = nullptr;
        std::uint64_t parentStamp = 0;
        std::uint64_t stamp = 0;  // 0: nothing cached yet
        glm::mat4 world{1.0f};
    };
    const WorldCache& CachedWorld() const;

    World& world;
    Scene* scene = nullptr;
    Node* parent = nullptr;
    mutable WorldCache worldCache;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyQueued = false;
    std::uint32_t componentsVersion = 0;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Behaviour>> components;
};

// Queues the node (with its subtree) or a behaviour for destruction at the end of the frame.
void Destroy(Node* node);
void Destroy(Behaviour* behaviour);
// Moves a node's root to the persistent scene, which survives scene loads.
void DontDestroyOnLoad(Node* node);

}  // namespace Engine

#include "platform/scene/Behaviour.h"

namespace Engine {

template <class T, class... A>
T* Node::AddComponent(A&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent)
        if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace Engine
