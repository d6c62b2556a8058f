// The game's sound: the clips made at start-up, the sound table, the player's switches and the haptics,
// put into the world's services.
#pragma once

namespace Engine {
class World;
}

// Installs the AudioManager and the VibrateController on `world` once, and starts the music (muted at
// the first level). `mute` silences the whole mix, for a quiet run.
void InstallGameAudio(Engine::World& world, bool firstLevel, bool mute);
