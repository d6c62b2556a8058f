#include "screens/popup/ScreenSound.h"

#include "platform/core/World.h"

namespace Corvan::Framework {

void PlayScreenSound(std::string_view clip) {
    if (auto* sound = Engine::World::Current().services.Find<ScreenSound>(); sound && sound->play) sound->play(clip);
}

}  // namespace Corvan::Framework
