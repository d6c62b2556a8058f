// A box collider: a box in its node's local space, placed by the node's world transform.
#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

struct BoxColliderDef {
    glm::vec3 center{0.0f};  // box centre in the node's local space
    glm::vec3 size{1.0f};    // full size along the node's axes, before the node's scale
    bool isTrigger = false;  // see Collider::isTrigger
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const BoxColliderDef& def = {});

    // Changes take effect in queries at the next physics sync.
    glm::vec3 center;
    glm::vec3 size;

    // Rotation is the node's world rotation; the size is scaled by the node's lossy scale, so a
    // skewing parent scale is approximated as in any engine.
    OrientedBox WorldBox() const override;
    glm::vec3 ClosestPoint(glm::vec3 point) const override;
};

}  // namespace Engine
