// The game's clips, made by code at start-up so the game ships no sound files: a tap click ("tap"), a
// bell-like chime ("chime"), a coin ping ("coin"), a two-tone horn ("horn"), a whoosh ("whoosh"), a win
// fanfare ("fanfare"), a soft losing sting ("lose") and an eight-second music loop ("music").
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace Engine {

std::vector<AudioClip> SynthesiseClips();

}  // namespace Engine
