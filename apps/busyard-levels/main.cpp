// busyard-levels: validate, report, encipher, bake, pack, solve and generate levels, and chart their
// difficulty. Argument parsing only; the commands live in the level library and beside this file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "board/level/GameSetting.h"
#include "board/level/LevelListSo.h"
#include "board/level/tool/LevelTool.h"
#include "CurveCommand.h"
#include "GenerateCommand.h"
#include "platform/core/World.h"
#include "../WholeNumberOption.h"
#include "SolveCommand.h"

// Options are bound to local variables while the subcommands are declared, then parsed, then
// completed from the deployment settings, and only then does the chosen command run. Every
// variable bound here must stay alive until the parse is over.
int main(int argc, char** argv) {
    CLI::App app{"Level tool: validate, report, encrypt, decrypt, bake, pack, solve, generate and chart levels", "busyard-levels"};
    // Exactly one subcommand is needed, which is what lets the dispatch at the end treat `pack` as
    // the remaining case.
    app.require_subcommand(1);
    std::string settingsFile;
    app.add_option("--settings", settingsFile, "Deployment settings file (default: assets/settings.json)");

    // Shared by `validate` and `report`, and the source of the default that `solve` and `curve`
    // copy below.
    std::string listFile = LevelListSo::ShippedPath().string();
    int levelNumber = 0;
    std::string pass;
    LevelTool::FileOption in, out;
    std::string layoutFile;
    LevelTool::PackOptions pack;

    CLI::App* validate = app.add_subcommand("validate", "Check every level of a list; one line per bad level");
    validate->add_option("--list", listFile, "Level list file")->capture_default_str();
    CLI::App* report = app.add_subcommand("report", "Seat and passenger report of one level");
    // The bound's type picks the template: a plain 1 means int, matching `levelNumber`. "0" is
    // refused here as too small; a number past the end of the list is left to the command.
    report->add_option("N", levelNumber, "Level number, from 1")->required()->check(WholeNumber(1));
    report->add_option("--list", listFile, "Level list file")->capture_default_str();
    CLI::App* encrypt = app.add_subcommand("encrypt", "Encipher a level text (stdin to stdout by default)");
    CLI::App* decrypt = app.add_subcommand("decrypt", "Decipher a level text (stdin to stdout by default)");
    // Both commands bind the same three variables, which cannot clash because one run has one
    // subcommand.
    for (CLI::App* command : {encrypt, decrypt}) {
        command->add_option("--pass", pass, "Pass phrase (default: the deployment setting)");
        command->add_option("--in", in, "Input file");
        command->add_option("--out", out, "Output file");
    }
    CLI::App* bake = app.add_subcommand("bake", "Bake a layout file into level JSON on stdout");
    bake->add_option("LAYOUT", layoutFile, "Layout file")->required();
    CLI::App* packCommand = app.add_subcommand("pack", "Build a level list from the *.json level files of a folder");
    packCommand->add_option("DIR", pack.folder, "Folder of level files, packed in name order")->required();
    packCommand->add_option("--out", pack.listFile, "Level list file to write")->required();
    packCommand->add_flag("--plain", pack.plain, "Write plain JSON texts (default: enciphered)");
    packCommand->add_flag("--layouts", pack.layouts, "The files are layouts: bake each");
    packCommand->add_option("--pass", pack.pass, "Pass phrase (default: the deployment setting)");

    SolveCommand solve;
    // Copied before parsing, so it takes the shipped path and not a `--list` given to another
    // command. It must also come before the option is declared, since capture_default_str records
    // the value held at that moment.
    solve.listFile = listFile;
    CLI::App* solveCommand = app.add_subcommand("solve", "Search one level for a win; exit 0 when it can be won");
    solveCommand->add_option("N", solve.level, "Level number, from 1")->required()->check(WholeNumber(1));
    solveCommand->add_option("--list", solve.listFile, "Level list file")->capture_default_str();
    solveCommand->add_flag("--json", solve.json, "Print one JSON object");
    solveCommand->add_option("--script", solve.script, "Write the winning line as a game script to this file");
    solveCommand->add_flag("--locked-bays", solve.options.useLockedBays, "Count the bays a player can unlock as open");
    solveCommand->add_option("--max-states", solve.options.maxStates, "Give up past this many states")
        ->check(WholeNumber<std::size_t>(1))
        ->capture_default_str();

    LevelTool::GenerateOptions generate;
    // Kept apart from the request so that an option left out can be told from one given as 0; it
    // is copied over at dispatch.
    double difficulty = 0;
    CLI::App* generateCommand = app.add_subcommand("generate", "Make a solvable level to order and write it as a layout");
    // The type is spelled out because a bare 0 would make an int check and refuse seeds above the
    // int range.
    generateCommand->add_option("--seed", generate.request.seed, "Seed: the same seed gives the same level")->required()->check(WholeNumber<std::uint64_t>(0));
    // Zero gets through the parser. Whether a request can be met is judged as a whole by
    // Generator::Refusal, when Generate runs.
    generateCommand->add_option("--buses", generate.request.buses, "Buses, garages' included")->required()->check(WholeNumber(0));
    generateCommand->add_option("--colours", generate.request.colours, "Colours")->required()->check(WholeNumber(0));
    generateCommand->add_option("--garages", generate.request.garages, "Garages")->capture_default_str()->check(WholeNumber(0));
    CLI::Option* difficultyOption = generateCommand->add_option("--difficulty", difficulty, "Difficulty to aim at (the solver's score)");
    // The comma delimiter lets one argument carry several values: `--sizes 0,2` stores 0 and 2.
    generateCommand->add_option("--sizes", generate.request.types, "Bus sizes to draw from: 0, 1, 2 (4, 6, 10 seats)")->delimiter(',');
    generateCommand->add_option("--name", generate.request.name, "Name of the layout")->capture_default_str();
    generateCommand->add_option("--out", generate.out, "Layout file to write (default: stdout)");
    generateCommand->add_option("--max-states", generate.request.maxStates, "Drop a candidate whose search passes this many states")
        ->check(WholeNumber<std::size_t>(1))
        ->capture_default_str();
    // Filled in member order: list file, chart, table flag, hard-level table. Reordering
    // CurveOptions means changing this line as well.
    LevelTool::CurveOptions curve{listFile, {}, false, {}};
    CLI::App* curveCommand = app.add_subcommand("curve", "Difficulty of every level: chart, table and hard-level table");
    curveCommand->add_option("--list", curve.listFile, "Level list file")->capture_default_str();
    curveCommand->add_option("--svg", curve.svg, "Chart to write");
    curveCommand->add_flag("--table", curve.table, "Print a Markdown table of the levels");
    curveCommand->add_option("--hard-table", curve.hardTable, "Hard-level table to write (DB_HardLevel.json)");

    try {
        // CallForHelp derives from ParseError, so its handler has to come first; the other way
        // round, `--help` would print to stderr and return the usage error code.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return LevelTool::ExitOk;
    } catch (const CLI::ParseError& e) {
        std::cerr << "busyard-levels: " << e.what() << "\n\n" << app.help();
        return LevelTool::ExitUsage;
    }

    // The deployment settings (pass phrase and cipher constants) come from the world of the run.
    Engine::WorldDef def;
    // Left alone when the option is absent, so that the default of WorldDef stands.
    if (!settingsFile.empty()) def.settingsFile = settingsFile;
    const Engine::World world(def);
    // Must follow the construction of the world, which supplies the settings read here. An empty
    // `--pass` counts as not given. Both variables are filled whichever command runs.
    if (pass.empty()) pass = GameSetting::pass();
    if (pack.pass.empty()) pack.pass = GameSetting::pass();
    const LevelTool::Streams io{std::cin, std::cout, std::cerr};

    if (validate->parsed()) return LevelTool::Validate(listFile, io);
    // Tells Report whether stdout is a terminal, which a pipe or a redirected file is not.
    if (report->parsed()) return LevelTool::Report(levelNumber, listFile, isatty(STDOUT_FILENO) != 0, io);
    if (encrypt->parsed()) return LevelTool::Encrypt(pass, in, out, io);
    if (decrypt->parsed()) return LevelTool::Decrypt(pass, in, out, io);
    if (bake->parsed()) return LevelTool::Bake(layoutFile, io);
    if (solveCommand->parsed()) return RunSolve(solve, io);
    if (generateCommand->parsed()) {
        // The option converts to true only when it was on the command line; otherwise the request
        // keeps the value it started with.
        if (*difficultyOption) generate.request.difficulty = difficulty;
        return LevelTool::Generate(generate, io);
    }
    if (curveCommand->parsed()) return LevelTool::Curve(curve, io);
    // Reached by `pack` alone, since each of the other subcommands has returned above.
    return LevelTool::Pack(pack, io);
}
