/*
 * Mutes or unmutes a looping channel to follow the sound switch, on waking and on each setting
 * event while enabled; with no AudioManager the sound counts as on.
 */
#include "framework/audio/LoopSoundController.h"

#include "framework/audio/AudioManager.h"
#include "framework/audio/SoundSettingEvents.h"
#include "framework/events/Server.h"
#include "platform/core/World.h"

namespace Corvan::Framework {

void LoopSoundController::Refresh() {
    const AudioManager* audio = AudioManager::Current();
    const bool soundOn = !audio || audio->Switches().sound;
    Engine::World::Current().audio.SetMuted(source, !soundOn);
}

void LoopSoundController::OnEnable() { Server::Get<OnSoundSettingChanged>().AddListener({this, &LoopSoundController::Refresh}); }

void LoopSoundController::OnDisable() {
    // Equal to the delegate OnEnable added (same object, same method), which is how the entry is
    // found.
    Server::Get<OnSoundSettingChanged>().RemoveListener({this, &LoopSoundController::Refresh});
}

}  // namespace Corvan::Framework
