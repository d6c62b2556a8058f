// busyard-levels: validate, report, encipher, bake and pack levels. Argument parsing only; the commands
// live in the level library.
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "board/level/GameSetting.h"
#include "board/level/LevelListSo.h"
#include "board/level/tool/LevelTool.h"
#include "platform/core/World.h"
#include "../WholeNumberOption.h"

int main(int argc, char** argv) {
    CLI::App app{"Level tool: validate, report, encrypt, decrypt, bake and pack levels", "busyard-levels"};
    app.require_subcommand(1);
    std::string settingsFile;
    app.add_option("--settings", settingsFile, "Deployment settings file (default: assets/settings.json)");

    std::string listFile = LevelListSo::ShippedPath().string();
    int levelNumber = 0;
    std::string pass;
    LevelTool::FileOption in, out;
    std::string layoutFile;
    LevelTool::PackOptions pack;

    CLI::App* validate = app.add_subcommand("validate", "Check every level of a list; one line per bad level");
    validate->add_option("--list", listFile, "Level list file")->capture_default_str();
    CLI::App* report = app.add_subcommand("report", "Seat and passenger report of one level");
    report->add_option("N", levelNumber, "Level number, from 1")->required()->check(WholeNumber(1));
    report->add_option("--list", listFile, "Level list file")->capture_default_str();
    CLI::App* encrypt = app.add_subcommand("encrypt", "Encipher a level text (stdin to stdout by default)");
    CLI::App* decrypt = app.add_subcommand("decrypt", "Decipher a level text (stdin to stdout by default)");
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

    try {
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
    if (!settingsFile.empty()) def.settingsFile = settingsFile;
    const Engine::World world(def);
    if (pass.empty()) pass = GameSetting::pass();
    if (pack.pass.empty()) pack.pass = GameSetting::pass();
    const LevelTool::Streams io{std::cin, std::cout, std::cerr};

    if (validate->parsed()) return LevelTool::Validate(listFile, io);
    if (report->parsed()) return LevelTool::Report(levelNumber, listFile, isatty(STDOUT_FILENO) != 0, io);
    if (encrypt->parsed()) return LevelTool::Encrypt(pass, in, out, io);
    if (decrypt->parsed()) return LevelTool::Decrypt(pass, in, out, io);
    if (bake->parsed()) return LevelTool::Bake(layoutFile, io);
    return LevelTool::Pack(pack, io);
}
