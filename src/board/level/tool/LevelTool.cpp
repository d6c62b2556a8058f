// The level makers' commands over the level library.
#include "board/level/tool/LevelTool.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "board/level/LevelController.h"
#include "board/level/LevelDebugUltility.h"
#include "board/level/LevelJson.h"
#include "board/level/LevelListSo.h"
#include "board/level/LevelValidation.h"
#include "board/level/QT.h"
#include "board/level/SaveLoadUtility.h"
#include "board/level/SwatchColors.h"
#include "platform/storage/AtomicFile.h"
#include "platform/text/TextFile.h"

namespace LevelTool {
namespace {

// Returns the exit code so that a command can report and leave in one statement. Diagnostics go to
// err, which keeps out free for the command's product.
int Fail(Streams io, const std::string& source, const std::string& reason) {
    io.err << "busyard-levels: " << source << ": " << reason << "\n";
    return ExitBadInput;
}

std::string NameOf(const FileOption& file, const char* stream) { return file ? file->string() : stream; }

// Reports a read failure itself, so a caller that gets nothing back only has to return the exit
// code and must not print a second reason.
std::optional<std::string> ReadInput(const FileOption& in, Streams io) {
    // Stream buffer iterators skip no white space, so a line break at the end of piped text
    // becomes part of the content, and Encrypt enciphers it too.
    if (!in) return std::string(std::istreambuf_iterator<char>(io.in), std::istreambuf_iterator<char>());
    Engine::Outcome<std::string> text = Engine::ReadTextFile(*in);
    if (!text) Fail(io, in->string(), text.error);
    return std::move(text.value);
}

int WriteOutput(const FileOption& out, const std::string& text, Streams io) {
    if (!out) {
        io.out << text;
        return io.out ? ExitOk : Fail(io, "stdout", "cannot be written");
    }
    return Engine::WriteFileAtomically(*out, text) ? ExitOk : Fail(io, out->string(), "cannot be written");
}

// Reads the input, runs `convert` on it and writes the result followed by `ending`.
template <class Convert>
int Transform(const FileOption& in, const FileOption& out, Streams io, Convert convert, const char* ending) {
    std::optional<std::string> input = ReadInput(in, io);
    if (!input) return ExitBadInput;
    Engine::Outcome<std::string> output = convert(*input);
    // The reason is put down to the input, since that is what could not be converted. Nothing has
    // been written at this point, so an existing output file keeps its content.
    if (!output) return Fail(io, NameOf(in, "stdin"), output.error);
    return WriteOutput(out, *output + ending, io);
}

// Two problems "a" and "b" give "a; b", and an empty list gives the empty string, which callers
// take to mean that nothing is wrong.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

std::string Rendered(const LevelDebugUltility::ReportLine& line, bool ansi) {
    if (!line.tint) return line.text;
    // Drops anything above the 24 colour bits, so the tag has six hex digits and the red shift
    // below stays within 0..255.
    const unsigned rgb = *line.tint & 0xFFFFFFu;
    if (!ansi) return fmt::format("<color=#{:06X}>{}</color>", rgb, line.text);
    // Black is the console's ordinary ink: the terminal's own foreground stays readable on any background.
    if (rgb == 0) return line.text;
    // A 24-bit foreground escape followed by a reset, so the tint ends with the line. Blue,
    // 0x1E88E5, splits into 30;136;229.
    return fmt::format("\x1b[38;2;{};{};{}m{}\x1b[0m", rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF, line.text);
}

Engine::Outcome<Level> BakeLayoutFile(const std::filesystem::path& file) {
    Engine::Outcome<LevelController> controller = LevelController::Load(file);
    if (!controller) return Engine::Outcome<Level>::Fail(std::move(controller.error));
    return controller->BakeLevel();
}

// The level of one file: a layout to bake, or a plain level text.
Engine::Outcome<Level> DecodeLevelFile(const std::filesystem::path& file, bool layout) {
    // A bake is turned to text and decoded again, so it passes the same size, structure and number
    // parsing checks as a file that was written as a level.
    if (layout) {
        Engine::Outcome<Level> baked = BakeLayoutFile(file);
        if (!baked) return baked;
        // The board reads the packed text back: check the bake the way the board will.
        return SaveLoadUtility::DecodeLevel(ToText(*baked), false);
    }
    Engine::Outcome<std::string> text = Engine::ReadTextFile(file);
    if (!text) return Engine::Outcome<Level>::Fail(std::move(text.error));
    return SaveLoadUtility::DecodeLevel(*text, false);
}

// A level that decodes but can never end is refused too: the game would refuse the packed list.
Engine::Outcome<Level> ReadLevelFile(const std::filesystem::path& file, bool layout) {
    Engine::Outcome<Level> level = DecodeLevelFile(file, layout);
    if (!level) return level;
    // FindLevelProblems needs a decoded level, so it runs second. Its findings are joined into one
    // reason, letting a level maker see them together.
    if (std::string problems = Joined(FindLevelProblems(*level)); !problems.empty()) {
        return Engine::Outcome<Level>::Fail(std::move(problems));
    }
    return level;
}

}  // namespace

// A bad level does not stop the run: each one gets a line on out, the totals go to err, and the
// exit code tells whether any was found. A list that cannot be loaded or is empty ends the run at
// once.
int Validate(const std::filesystem::path& listFile, Streams io) {
    Engine::Outcome<LevelListSo> list = LevelListSo::Load(listFile);
    if (!list) return Fail(io, listFile.string(), list.error);
    // The game refuses an empty list: so does its check.
    if (list->WapperList.empty()) return Fail(io, listFile.string(), "the level list has no levels");
    int bad = 0;
    for (size_t i = 0; i < list->WapperList.size(); ++i) {
        const std::string& text = list->WapperList[i].level;
        std::string reason;
        // DeCrypt passes empty content through as success, so an empty entry gets its own reason
        // here instead of a parser message.
        if (text.empty()) {
            reason = "no level text";
        } else if (Engine::Outcome<Level> level = SaveLoadUtility::DecodeLevel(text, list->useQT); !level) {
            reason = level.error;
        } else {
            // The level declared in the condition above is still in scope in this branch, where it
            // is known to have decoded. An empty join leaves the entry counted as good.
            reason = Joined(FindLevelProblems(*level));
        }
        if (reason.empty()) continue;
        ++bad;
        io.out << "level " << i + 1 << ": " << reason << "\n";
    }
    io.err << listFile.string() << ": " << list->WapperList.size() << " levels, " << bad << " bad\n";
    return bad == 0 ? ExitOk : ExitBadInput;
}

int Report(int levelNumber, const std::filesystem::path& listFile, bool ansi, Streams io) {
    Engine::Outcome<LevelListSo> list = LevelListSo::Load(listFile);
    if (!list) return Fail(io, listFile.string(), list.error);
    const int count = static_cast<int>(list->WapperList.size());
    // Levels are numbered from 1 and stored from 0, so this range check must precede the
    // subtraction below: level 1 reads index 0, and 0 would wrap to a huge index.
    if (levelNumber < 1 || levelNumber > count)
        return Fail(io, listFile.string(), fmt::format("no level {}: the list has {} levels", levelNumber, count));
    Engine::Outcome<Level> level =
        SaveLoadUtility::DecodeLevel(list->WapperList[static_cast<size_t>(levelNumber - 1)].level, list->useQT);
    if (!level) return Fail(io, fmt::format("{} level {}", listFile.string(), levelNumber), level.error);
    for (const auto& line : LevelDebugUltility::Report(*level, SwatchColor)) io.out << Rendered(line, ansi) << "\n";
    return ExitOk;
}

int Encrypt(const std::string& pass, const FileOption& in, const FileOption& out, Streams io) {
    return Transform(in, out, io, [&](const std::string& plain) { return QT::EnCrypt(plain, pass); }, "\n");
}

// Adds no ending, so text that went through Encrypt comes back with exactly its own bytes.
int Decrypt(const std::string& pass, const FileOption& in, const FileOption& out, Streams io) {
    return Transform(in, out, io, [&](const std::string& cipher) { return QT::DeCrypt(cipher, pass); }, "");
}

// Prints the baked level indented by two for reading, without the decoding and FindLevelProblems
// passes that Pack puts a layout through.
int Bake(const std::filesystem::path& layoutFile, Streams io) {
    Engine::Outcome<Level> level = BakeLayoutFile(layoutFile);
    if (!level) return Fail(io, layoutFile.string(), level.error);
    io.out << ToText(*level, 2) << "\n";
    return ExitOk;
}

// Walks both names together, comparing digit runs by value and other characters one by one. It has
// to stay a strict ordering, false for equal names, because std::sort depends on that.
bool NameOrder(const std::filesystem::path& a, const std::filesystem::path& b) {
    const std::string x = a.filename().string(), y = b.filename().string();
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    size_t i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        if (digit(x[i]) && digit(y[j])) {
            size_t ei = i, ej = j;
            while (ei < x.size() && digit(x[ei])) ++ei;
            while (ej < y.size() && digit(y[ej])) ++ej;
            // Runs are compared as text rather than converted, so a long digit run cannot
            // overflow. Leading zeros are dropped first, but one digit is kept so that "000" still
            // counts as 0.
            std::string_view nx(x.data() + i, ei - i), ny(y.data() + j, ej - j);
            while (nx.size() > 1 && nx.front() == '0') nx.remove_prefix(1);
            while (ny.size() > 1 && ny.front() == '0') ny.remove_prefix(1);
            // Without leading zeros the longer run is the larger number: "9" against "10" is
            // decided by 1 < 2. Runs of equal length compare correctly as text.
            if (nx.size() != ny.size()) return nx.size() < ny.size();
            if (nx != ny) return nx < ny;
            i = ei, j = ej;
        } else {
            if (x[i] != y[j]) return x[i] < y[j];
            ++i, ++j;
        }
    }
    if (x.size() - i != y.size() - j) return x.size() - i < y.size() - j;
    // Reached when the names differ only in leading zeros, as in Level_09 and Level_9, or not at
    // all. The plain comparison puts Level_09 first and keeps the order definite.
    return x < y;
}

// Stops at the first file that fails and saves only after every file has passed, so a refused pack
// leaves an earlier list file as it was.
int Pack(const PackOptions& options, Streams io) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(options.folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) return Fail(io, options.folder.string(), ec.message());
    if (files.empty()) return Fail(io, options.folder.string(), "no .json files");
    // Directory iteration has no set order. The sorted position becomes the level number, so
    // adding or renaming a file can renumber the levels after it.
    std::sort(files.begin(), files.end(), NameOrder);

    LevelListSo list;
    // Readers choose how to decode by this flag, so it has to match the branch taken for each
    // entry below.
    list.useQT = !options.plain;
    for (const std::filesystem::path& file : files) {
        Engine::Outcome<Level> level = ReadLevelFile(file, options.layouts);
        if (!level) return Fail(io, file.string(), level.error);
        const std::string json = ToText(*level);
        // DecodeLevel deciphers with GameSetting::pass(), so the packed list is readable there
        // only if options.pass yields the same key.
        Engine::Outcome<std::string> text = options.plain ? Engine::Outcome<std::string>::Ok(json)
                                                          : QT::EnCrypt(json, options.pass);
        if (!text) return Fail(io, file.string(), text.error);
        list.WapperList.push_back({std::move(*text)});
    }
    if (!list.Save(options.listFile)) return Fail(io, options.listFile.string(), "cannot be written");
    io.err << "packed " << files.size() << " levels into " << options.listFile.string()
           << (options.plain ? " (plain)" : " (enciphered)") << "\n";
    return ExitOk;
}

}  // namespace LevelTool
