/*
 * Forwards clip names, keeping the audio manager's header out of the screens.
 */
#include "screens/popup/ScreenSound.h"

#include "framework/audio/AudioManager.h"

namespace Corvan::Framework {

void PlayScreenSound(std::string_view clip) { AudioManager::Play(clip); }

}  // namespace Corvan::Framework
