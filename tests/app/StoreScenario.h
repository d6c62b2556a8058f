// A game started for the purchase tests: board 1 of a one-bus list, the sandbox store's knobs laid over
// the shipped ones, the connectivity check pointed at a page of the test's, and the install classified at
// once (paying user, tier 3) so the store's offering arrives within the first second.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {
class World;
}
struct ScriptAction;

namespace StoreScenario {

// `storeKnobs` is the text of the "store" object ("{}" for the shipped knobs). False with `error` when
// the game does not start.
bool Start(Engine::World& world, const std::filesystem::path& dataDir, const std::string& storeKnobs,
           const std::string& testPage, std::string& error);
// Runs `frames` frames of `script` (script lines, frames counted from this call), giving the
// connectivity check's thread a moment each frame.
void Play(Engine::World& world, const std::string& script, int frames);
// The player's coins as stored in memory.
int Coins();

}  // namespace StoreScenario
