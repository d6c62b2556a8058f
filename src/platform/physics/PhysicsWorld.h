// The physics queries of a world: box colliders, ray casts, trigger-begin notices, closest points.
#pragma once

namespace Engine {

class PhysicsWorld {
public:
    // The physics phase of a frame: moves colliders to their nodes and sends trigger-begin notices.
    void Sync();
};

}  // namespace Engine
