#include "platform/physics/PhysicsWorld.h"

namespace Engine {

void PhysicsWorld::Sync() {}

}  // namespace Engine
