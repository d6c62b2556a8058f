#include "platform/tween/TweenEngine.h"

namespace Engine {

void TweenEngine::Update(float, float) {}
void TweenEngine::Clear() {}

}  // namespace Engine
