/*
 * Builds the audio services of a world and ties them to the player's settings. The AudioManager is
 * given a function that reads the stored switches, and a listener on the settings event makes it
 * apply them again after a change. That event lives outside the world, so the listener is removed
 * at teardown.
 */
#include "app/GameAudio.h"

#include "framework/audio/AudioManager.h"
#include "framework/audio/VibrateController.h"
#include "framework/events/Server.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/World.h"
#include "playerdata/data/DataManager.h"
#include "playerdata/events/PlayerEvents.h"

namespace {

using Corvan::Framework::AudioManager;

// The sounds draw from a generator of their own: the board's random sequence stays as it was.
constexpr std::uint64_t SoundSeed = 0x50'0bd5;

// Without player data the switches keep their default values.
Corvan::Framework::SoundSwitches StoredSwitches() {
    if (!DataManager::HasInstance()) return {};
    const GameSettingPrefs& prefs = DataManager::Instance()->GameSettingPrefs();
    return {prefs.sound, prefs.music, prefs.vibration};
}

void FollowSettings() {
    if (AudioManager* audio = AudioManager::Current()) audio->ApplySettings();
}

}  // namespace

void InstallGameAudio(Engine::World& world, bool firstLevel, bool mute) {
    // Set before the early return, so a second call can still change the mute although it installs
    // nothing.
    world.audio.SetMasterMute(mute);
    if (world.services.Find<AudioManager>()) return;
    std::vector<Engine::AudioClip> clips = Engine::SynthesiseClips();
    // Needs the clips, so it runs before they are moved into the manager.
    Corvan::Framework::SoundList list = Corvan::Framework::LoadSoundList(clips, Corvan::Framework::SoundListFile());
    auto& audio = world.services.Emplace<AudioManager>(world, std::move(clips), std::move(list), SoundSeed);
    audio.switches = &StoredSwitches;
    world.services.Emplace<Corvan::Framework::VibrateController>(std::make_unique<Engine::LoggedHaptics>());
    auto& changed = Corvan::Framework::Server::Get<OnSettingChanged>();
    changed.AddListener(&FollowSettings);
    world.AtTeardown([&changed] { changed.RemoveListener(&FollowSettings); });
    audio.StartMusic(firstLevel);
}
