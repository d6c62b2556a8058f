// busyard-tables: import the authoring workbook into the table assets, validate them, export them back.
// Argument parsing only; the commands live in the table import library.
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/core/Assets.h"
#include "tables/import/TableCommands.h"

// Declares three subcommands, parses, and hands the paths to the matching command. Failures of the
// command line end here with the usage code; the commands return their own codes.
int main(int argc, char** argv) {
    CLI::App app{"Table tool: import the authoring workbook into the table assets, validate them, export them", "busyard-tables"};
    app.require_subcommand(1);
    // The default for both `validate` and `export`. Each copies it into its own variable, so the
    // DIR of one never shows up as the default of the other.
    const std::string shipped = Engine::Assets::Path("DB").string();

    std::string source, outFolder;
    CLI::App* import = app.add_subcommand("import", "Read a workbook (BOOK.xlsx) or a folder of CSV worksheets and write the assets");
    import->add_option("SOURCE", source, "Workbook (.xlsx) or folder of <worksheet>.csv files")->required();
    import->add_option("--out", outFolder, "Folder to write the <table>.json assets into")->required();

    std::string folder = shipped;
    CLI::App* validate = app.add_subcommand("validate", "Check the assets: they load, and every row the game looks up is there");
    validate->add_option("DIR", folder, "Folder of table assets")->capture_default_str();

    // The two targets start empty, and empty means not asked for; the check after the parse relies
    // on that.
    std::string exportFolder = shipped, xlsx, csv;
    CLI::App* exportCommand = app.add_subcommand("export", "Write the assets back as a workbook and as CSV worksheets");
    exportCommand->add_option("DIR", exportFolder, "Folder of table assets")->capture_default_str();
    exportCommand->add_option("--xlsx", xlsx, "Workbook to write");
    exportCommand->add_option("--csv", csv, "Folder to write the <worksheet>.csv files into");

    try {
        app.parse(argc, argv);
        // CLI11 has no simple "at least one of these" rule, so it is checked by hand. Throwing
        // inside the try sends it through the ParseError handler below, with the same usage line
        // and exit code as any other mistake.
        if (exportCommand->parsed() && xlsx.empty() && csv.empty()) throw CLI::RequiredError("--xlsx or --csv");
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return TableTool::ExitOk;
    } catch (const CLI::ParseError& e) {
        std::cerr << "busyard-tables: " << e.what() << "\nusage: busyard-tables import SOURCE --out DIR | validate [DIR] | export [DIR] --xlsx BOOK --csv DIR\n";
        return TableTool::ExitUsage;
    }

    const TableTool::Streams io{std::cout, std::cerr};
    if (import->parsed()) return TableTool::Import(source, outFolder, io);
    if (validate->parsed()) return TableTool::Validate(folder, io);
    // Only `export` is left here, because one subcommand is required and the other two have
    // returned. One of the two targets may still be empty.
    return TableTool::Export(exportFolder, xlsx, csv, io);
}
