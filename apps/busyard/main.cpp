// busyard: the game. `--headless` runs it without a window at a fixed time step.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdint>
#include <vector>

#include "app/GameScreens.h"
#include "app/GameStartup.h"
#include "app/HeadlessGame.h"
#include "app/LevelCheckRun.h"
#include "app/ScratchDataDir.h"
#include "board/check/CheckLevelUtils.h"
#include "desktop/DesktopRun.h"
#include "headless/AutoPlayer.h"
#include "headless/ScriptRun.h"
#include "platform/audio/WavRecording.h"
#include "platform/core/World.h"
#include "playerdata/data/PlayerDataStore.h"
#include "../WholeNumberOption.h"

namespace {

// "WxH" with both sides whole numbers of 100 pixels or more; the error names what is wrong.
std::string ReadWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first 'x': "540x960" gives "540" and "960", while "540x960x2" gives "960x2" as
    // its second side, which fails the digit check.
    const size_t cross = text.find('x');
    if (cross == std::string::npos) return Engine::Strings::Quote(text) + " is not WIDTHxHEIGHT";
    std::string sides[2] = {text.substr(0, cross), text.substr(cross + 1)};
    const CLI::Validator side = WholeNumber(100);
    // A validator returns an empty string when it accepts. Leaving on the first complaint means
    // that `width` and `height` are untouched unless both sides pass.
    for (std::string& part : sides)
        if (std::string why = side(part); !why.empty()) return why;
    // The results need no check: the validator has just read the same texts as int values within
    // range.
    Engine::Strings::ReadWholeNumber(sides[0], width);
    Engine::Strings::ReadWholeNumber(sides[1], height);
    return {};
}

// Printed after the message of a command line error. It is kept by hand, so a new option has to be
// added here as well as in main.
constexpr const char* Usage =
    "usage: busyard [--headless] [--data-dir DIR] [--reset-data] [--offline] [--level N] [--level-list FILE] [--seed S]\n"
    "               [--script FILE] [--autoplay] [--frames N | --until-end | --until-popup KEY] [--dump-state FILE] [--digest]\n"
    "               [--screenshot FILE.png] [--size WxH | --width W --height H] [--frame-times] [--mute]\n"
    "               [--audio-out FILE.wav] [--colour-marks] [--clock-offset SECONDS]\n"
    "               [--sandbox FILE] [--remote-config FILE]\n"
    "       busyard --check-levels [--capture DIR] [--level-list FILE] [--data-dir DIR]\n"
    "       busyard --version | --help\n";

}  // namespace

// After the parse, one of four runs is chosen: a level check without capture, a level check that
// walks the levels in a window, a headless game, or a game in a window. The first three return
// early, so everything from reading the script onwards belongs to the window run, whose objects
// are shared with the frame callback.
int main(int argc, char** argv) {
    CLI::App app{"Busyard: tap the buses out of the lot and seat every passenger."};
    app.set_version_flag("--version", std::string("busyard ") + BUSYARD_VERSION);
    bool headless = false;
    bool checkLevels = false;
    HeadlessGameOptions options;
    DesktopOptions desktop;
    app.add_flag("--headless", headless, "Run without a window at a fixed time step");
    app.add_flag("--check-levels", checkLevels, "Lay out every level of the list and report errors and overlaps");
    std::filesystem::path captureFolder;
    app.add_option("--capture", captureFolder, "With --check-levels: write a screenshot of each level into this folder")
        ->needs("--check-levels");
    // An empty name would put the player's data in whatever folder the game was started from.
    const CLI::Validator folderName([](std::string& dir) { return dir.empty() ? std::string("an empty folder name") : std::string(); },
                                    "DIR");
    app.add_option("--data-dir", options.dataDir, "Folder of the diagnostic log and player data")->check(folderName);
    app.add_flag("--reset-data", options.resetData, "Back up the player's data, then start from a new player");
    app.add_flag("--offline", options.offline, "Play as if there were no internet: every connectivity check fails at once");
    app.add_option("--level", options.level, "Level number to play (1-based); the player's own level when absent")->check(WholeNumber(1));
    // Input files are checked where they are read: an unreadable one exits 1 with the file and the reason.
    app.add_option("--level-list", options.levelList, "Level list file instead of the shipped one");
    // The lower bound of 0 and the digits-only reading both rule out a negative offset, so the
    // clock can be moved ahead but not back.
    app.add_option("--clock-offset", options.clockOffset,
                   "Run the game's clock this many seconds ahead (tests and tools; never stored)")
        ->check(WholeNumber<std::int64_t>(0, PlayerDataOptions::MaxClockOffsetSeconds));
    app.add_option("--sandbox", options.sandbox, "Knobs of the outside services' stand-ins, laid over assets/sandbox.json");
    app.add_option("--remote-config", options.remoteConfig, "Remote configuration values (a JSON object) the sandbox serves");
    app.add_option("--seed", options.seed, "Seed of the shared random generator")->check(WholeNumber<std::uint64_t>(0));
    app.add_option("--script", options.script, "Scripted taps, one per line");
    app.add_flag("--autoplay", options.autoplay, "Let the built-in player tap the buses");
    // The option is kept so that the two "run until" options can exclude it: a run has one rule
    // for when it ends.
    auto* frames = app.add_option("--frames", options.frames, "Frames to run, then exit")->check(WholeNumber(0));
    app.add_flag("--until-end", options.untilEnd, "Run until the level is won or lost (at most 10 game minutes)")
        ->excludes(frames);
    // A node path names no popup: such a run could only end when its 10 minutes are up.
    const CLI::Validator popupKey(
        [](std::string& key) {
            // Needs its own test, as an empty text holds no slash and would pass the one below.
            if (key.empty()) return std::string("an empty popup key");
            return key.find('/') == std::string::npos ? std::string() : std::string("a popup key, not a node path");
        },
        "KEY");
    app.add_option("--until-popup", options.untilPopup, "With --headless: run until the popup of this key opens")
        ->check(popupKey)
        ->needs("--headless")
        ->excludes(frames)
        ->excludes("--until-end");
    app.add_flag("--mute", options.mute, "Silence the sound and the music (the sounds are still logged)");
    app.add_flag("--colour-marks", options.colourMarks,
                 "Show a symbol for its colour on every bus, garage and passenger (this run; the stored setting is kept)");
    app.add_option("--audio-out", options.audioOut, "Write the run's sound, mixed by game time, to a 16-bit WAV file");
    app.add_option("--dump-state", options.dumpState, "Write the board state as JSON at the end");
    app.add_flag("--digest", options.digest, "With --headless: print a hash of the board of every frame at the end")
        ->needs("--headless");
    app.add_option("--screenshot", desktop.screenshotPath, "With --frames: write the last frame as a PNG")
        ->excludes("--headless");
    // Runs ReadWindowSize for its message alone and drops the numbers, so that a bad size is
    // reported as a parse error like any other.
    const CLI::Validator sizeCheck([](std::string& text) {
        int width = 0, height = 0;
        return ReadWindowSize(text, width, height);
    }, "WxH");
    std::string size;
    auto* sizeOption = app.add_option("--size", size, "Window and screenshot size in pixels, WIDTHxHEIGHT (default 540x960)")
                           ->check(sizeCheck)
                           ->excludes("--headless");
    // Excluding `--size` here means that the size read after the parse can never overwrite a width
    // or height given on its own.
    app.add_option("--width", desktop.width, "Window width in pixels (default 540)")->check(WholeNumber(100))->excludes("--headless")->excludes(sizeOption);
    app.add_option("--height", desktop.height, "Window height in pixels (default 960)")->check(WholeNumber(100))->excludes("--headless")->excludes(sizeOption);
    app.add_flag("--frame-times", desktop.frameTimes, "At exit, print the mean and 99th percentile of the frame and render times")
        ->excludes("--headless");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive as exceptions too, with exit code 0; app.exit prints
        // their text. Everything else is a mistake in the arguments and returns 2.
        if (e.get_exit_code() == 0) return app.exit(e);
        std::fprintf(stderr, "busyard: %s\n%s", e.what(), Usage);
        return 2;
    }
    // Reads the size again, this time into the desktop options. The text has passed the same
    // function during the parse, so the returned message is empty and can be ignored.
    if (!size.empty()) ReadWindowSize(size, desktop.width, desktop.height);
    Engine::World world({.seed = options.seed});
    const LevelCheckOptions check{options.levelList, options.dataDir};
    // Without a capture folder no window is opened and the player's data folder is not replaced by
    // a scratch one in this function.
    if (checkLevels && captureFolder.empty()) return RunLevelCheck(world, check);
    if (checkLevels) {
        // Has to live until the report below is finished, so it is declared for the whole block
        // and put to use before the walk starts.
        const ScratchDataDir scratch;  // walking the levels moves the level index: not the player's
        scratch.Use(world);
        CheckLevelUtils* walk = StartLevelCheck(world, check, captureFolder);
        if (!walk) return 1;
        // Lets the walk end the window loop: the run is over once `done` is set. The pointer is
        // copied into the callback, and `walk` is read again after the loop.
        desktop.finished = [walk] { return walk->done; };
        const int shown = RunDesktop(world, desktop);
        // A failure of the window run takes precedence, and the levels are then not reported;
        // otherwise the report decides the exit code.
        return shown != 0 ? shown : ReportLevelCheck(*walk);
    }
    // Comes before the script is read, because the headless run gets the options as they are,
    // script path included.
    if (headless) return PlayHeadless(world, options);
    std::vector<ScriptAction> script;
    if (options.script) {
        // Read before the recording and the game start, so an unreadable script ends the run with
        // neither begun.
        auto read = ReadScriptFile(*options.script);
        if (!read) {
            std::fprintf(stderr, "busyard: %s\n", read.error.c_str());
            return 1;
        }
        script = std::move(*read);
    }
    Engine::WavRecording recording;
    // The order matters: recording starts first, and if it fails StartGame is not called. Without
    // `--audio-out` the first half is false and only StartGame decides. Both put their reason into
    // the same `error`.
    if (std::string error; (options.audioOut && !recording.Start(world.audio, *options.audioOut, error)) || !StartGame(world, options, error)) {
        std::fprintf(stderr, "busyard: %s\n", error.c_str());
        return 1;
    }
    desktop.frames = options.frames;
    desktop.onPause = &PauseGame;
    const GameScreens screens(world);
    // The player and the script both hold a pointer to `screens`, and the frame callback refers to
    // all three, so they must outlive RunDesktop.
    AutoPlayer player(&screens);
    // The window plays a script as the headless run does; a line it cannot perform ends the script.
    ScriptRun scripted(script, options.script ? options.script->string() : std::string(), &screens);
    int frame = 0;
    bool scriptStopped = false;
    // Runs before each frame: the script first, then the built-in player, so both can act in the
    // same frame. The script sees frame numbers from 0, since the counter goes up only after its
    // turn.
    desktop.beforeFrame = [&] {
        if (!scriptStopped)
            if (const auto stopped = scripted.BeforeFrame(world, frame)) {
                // Reported once. The flag keeps the script from being asked again, while the
                // window, and autoplay if it is on, carry on.
                std::fprintf(stderr, "busyard: %s\n", stopped->c_str());
                scriptStopped = true;
            }
        ++frame;
        if (options.autoplay) player.Frame(world);
    };
    const int code = RunDesktop(world, desktop);
    // The game is shut down before the recording is closed, and the window's exit code is held
    // back until both are done.
    QuitGame();
    // A sound file that fails makes the run return 1, whatever code the window run gave.
    if (!recording.Finish()) {
        std::fprintf(stderr, "busyard: %s: the sound could not be written\n", options.audioOut->string().c_str());
        return 1;
    }
    return code;
}
