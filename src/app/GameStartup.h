// The game's start-up, shared by the window and the headless runs: register the app's scenes, then open
// the boot scene (which goes on to the first loading bar and the board or the main menu), or, with a
// level chosen on the command line, that board directly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {
class TimeSource;
class World;
}

struct GameStartOptions {
    std::optional<int> level;                        // 1-based level number; the player's stored level when unset
    std::optional<std::filesystem::path> levelList;  // the shipped list when unset
    std::optional<std::filesystem::path> dataDir;    // the XDG data folder when unset
    bool resetData = false;                          // back up and wipe the player's data first
    bool offline = false;                            // every connectivity check fails at once
    bool mute = false;                               // the whole mix is silent (the sounds still run)
    bool colourMarks = false;                        // colour-blind marks this run; the stored setting is kept
    std::optional<std::filesystem::path> sandbox;    // knobs laid over the services' shipped stand-in knobs
    std::optional<std::filesystem::path> remoteConfig;  // values the sandbox remote configuration serves
    std::int64_t clockOffset = 0;                    // seconds the game's clock runs ahead this run (tests, tools)
    const Engine::TimeSource* timeSource = nullptr;  // the machine's clocks when unset; tests set one by hand
};

// Adds the diagnostic log file "busyard.log" in the data folder (the XDG one when `dataDir` is unset).
void OpenDiagnosticLog(const std::optional<std::filesystem::path>& dataDir);

// Opens the diagnostic log and the player's data, then the boot scene on `world`, or with `level` set
// that board (it becomes active at the end of the next frame). A won level shows its win dialog, whose
// next action goes on to the next level (to the main menu from level 5 on); a lost one is played again
// after the time its dialogs would take. Win rewards a previous run left queued are paid at once. False, with the reason in `error`, when the data cannot be reset or the level cannot be loaded;
// nothing is opened then.
bool StartGame(Engine::World& world, const GameStartOptions& options, std::string& error);

// The app is closing: the player's data is saved.
void QuitGame();
// The app goes to the background (`paused`) or comes back: the player's data is saved.
void PauseGame(bool paused);
