// A fixture with a world and box colliders placed by one call each, for the physics tests.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

namespace PhysicsTests {

// Records the trigger-begin notices its node receives.
class TriggerLog : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider* other) override { entered.push_back(other); }
    std::vector<Engine::Collider*> entered;
};

class PhysicsScene : public ::testing::Test {
protected:
    struct BoxDef {
        glm::vec3 position{0.0f};
        glm::vec3 size{1.0f};
        int layer = 0;
        bool trigger = false;
        glm::vec3 eulerDegrees{0.0f};
    };

    // A root node with a box collider; it is in the physics world at once.
    Engine::BoxCollider* AddBox(const BoxDef& def) {
        Engine::Node* node = Engine::Node::Create("box");
        node->layer = def.layer;
        node->localPosition = def.position;
        node->SetLocalEulerAngles(def.eulerDegrees);
        return node->AddComponent<Engine::BoxCollider>(Engine::BoxColliderDef{.size = def.size, .isTrigger = def.trigger});
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    }

    Engine::World world;
};

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace PhysicsTests
