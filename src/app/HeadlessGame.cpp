/*
 * Plays one game without a window and turns the outcome into an exit code. The dump path and the
 * script are checked before StartGame, so a mistake in them is refused before the player's data is
 * opened. The recording spans both the start and the run. Failures go through Refuse, which prints
 * the reason and gives 1.
 */
#include "app/HeadlessGame.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameScreens.h"
#include "headless/HeadlessRun.h"
#include "headless/ScriptReader.h"
#include "platform/audio/WavRecording.h"
#include "platform/core/World.h"

namespace {

int Refuse(const std::string& reason) {
    std::fprintf(stderr, "busyard: %s\n", reason.c_str());
    return 1;
}

}  // namespace

int PlayHeadless(Engine::World& world, const HeadlessGameOptions& options) {
    // Checked before anything is written: a mistyped folder is refused, not made.
    if (options.dumpState) {
        // A bare file name such as state.json has an empty parent, which means the current folder
        // and needs no check.
        const std::filesystem::path folder = options.dumpState->parent_path();
        if (std::error_code ec; !folder.empty() && !std::filesystem::is_directory(folder, ec))
            return Refuse(options.dumpState->string() + ": the folder " + folder.string() + " does not exist");
        // The dump replaces its file whole; a device, a pipe or a folder in its place is never replaced.
        if (std::error_code ec; std::filesystem::exists(*options.dumpState, ec) && !std::filesystem::is_regular_file(*options.dumpState, ec))
            return Refuse(options.dumpState->string() + ": not a regular file");
    }
    std::vector<ScriptAction> script;
    if (options.script) {
        auto read = ReadScriptFile(*options.script);
        if (!read) return Refuse(read.error);
        script = std::move(*read);
    }
    Engine::WavRecording recording;
    // Started before the game, so the music that StartGame begins is recorded too.
    if (std::string error; options.audioOut && !recording.Start(world.audio, *options.audioOut, error)) return Refuse(error);
    if (std::string error; !StartGame(world, options, error)) return Refuse(error);
    const GameScreens screens(world);
    std::string stopped;
    const int code = RunHeadless(world, options, script, &screens, stopped);
    // Reached by a stopped run as well, so its progress is also saved.
    QuitGame();
    // If the run stopped and the sound failed too, only the sound's reason is printed.
    if (!recording.Finish()) return Refuse(options.audioOut->string() + ": the sound could not be written");
    return code == 0 ? 0 : Refuse(stopped);
}
