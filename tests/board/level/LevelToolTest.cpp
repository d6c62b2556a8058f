// The level makers' tool, command by command, through its streams.
#include <sstream>

#include <gtest/gtest.h>

#include "board/level/GameSetting.h"
#include "board/level/LevelListSo.h"
#include "board/level/TempFolder.h"
#include "board/level/tool/LevelTool.h"
#include "platform/core/Assets.h"

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with empty streams and its
// own folder.
class LevelToolTest : public ::testing::Test {
protected:
    // All commands in a test share these streams, so their output piles up. That is why later
    // checks in a test often search for a fragment instead of comparing the whole text.
    LevelTool::Streams Io() { return {in, out, err}; }
    std::istringstream in;
    std::ostringstream out, err;
    TempFolder folder;
};

// A balanced pair, 4 + 6 seats for ten passengers, with the buses 2 units apart so that they do
// not overlap.
const char* kGoodLevel =
    R"({"VD":[{"t":[0],"p":"0,0,0","r":"0,0,0,1","c":[1]}, {"t":[1],"p":"2,0,0","r":"0,0,0,1","c":[2]}],)"
    R"("pc":[1,1,1,1,2,2,2,2,2,2]})";

TEST_F(LevelToolTest, ValidateNamesEveryBadLevelAndItsReason) {
    LevelListSo list;
    // The first entry is sound and each of the others is bad in its own way. Level numbers start
    // at 1, so the entry at index 1 is reported as level 2.
    list.WapperList = {
        {kGoodLevel},
        {R"({"VD":[{"t":[0],"p":"0,0,0","r":"0,0,0,1","c":[1]}],"pc":[1,1,1,1,2]})"},
        {R"({"VD":[{"t":[0],"p":"0,0,0","r":"0,0,0,1","c":[11]}],"pc":[11,11,11,11,12]})"},
        {R"({"VD":[{"t":[0],"p":"0,0,0","r":"0,0,0,1","c":[1]},{"t":[0],"p":"0.5,0,0","r":"0,0,0,1","c":[1]}],)"
         R"("pc":[1,1,1,1,1,1,1,1]})"},
        {R"({"VD":[{"t":[0],"p":"6.3,0,0","r":"0,0,0,1","c":[1]}],"pc":[1,1,1,1]})"},
        {R"({"VD":[{"t":[0,1],"p":"0,0,0","r":"0,0,0,1","c":[1],"g":true}],"pc":[]})"},
        {"not json"},
        {""},
    };
    ASSERT_TRUE(list.Save(folder.path / "List.json"));
    EXPECT_EQ(LevelTool::Validate(folder.path / "List.json", Io()), LevelTool::ExitBadInput);
    // The sound level gets no line. Level 3 shows that several problems are joined on one line,
    // and that buses allow colours up to 10 while passengers allow 11. Texts that cannot be
    // decoded are reported in the same form, and the run goes on to the next level.
    EXPECT_EQ(out.str(),
              "level 2: colour 2 has 1 passenger but no seats on its buses\n"
              "level 3: colour 12 has 1 passenger but no seats on its buses; VD[0] has bus colour 11 (0..10); "
              "pc[4] is passenger colour 12 (0..11)\n"
              "level 4: VD[0] and VD[1] overlap\n"
              "level 5: VD[0] stands off the lot\n"
              "level 6: VD[0]: 2 bus types but 1 colours\n"
              "level 7: malformed JSON: [json.exception.parse_error.101] parse error at line 1, column 2: syntax error "
              "while parsing value - invalid literal; last read: 'no'\n"
              "level 8: no level text\n");
    // The summary goes to the error stream, so the normal output holds nothing but the findings.
    EXPECT_NE(err.str().find("8 levels, 7 bad"), std::string::npos);
}

// A list without problems writes nothing to the normal output. On failure the findings are printed
// as the test's message.
TEST_F(LevelToolTest, ValidatePassesTheShippedList) {
    EXPECT_EQ(LevelTool::Validate(LevelListSo::ShippedPath(), Io()), LevelTool::ExitOk) << out.str();
    EXPECT_EQ(out.str(), "");
}

TEST_F(LevelToolTest, ValidateRefusesAnEmptyListAsTheGameDoes) {
    // The file itself is well formed, so the refusal comes from the lack of levels and not from
    // reading it.
    const auto file = folder.Write("List.json", R"({"WapperList": [], "useQT": true})");
    EXPECT_EQ(LevelTool::Validate(file, Io()), LevelTool::ExitBadInput);
    EXPECT_EQ(err.str(), "busyard-levels: " + file.string() + ": the level list has no levels\n");
}

TEST_F(LevelToolTest, UnreadableInputNamesTheFileAndTheReason) {
    const auto absent = folder.path / "absent.json";
    EXPECT_EQ(LevelTool::Validate(absent, Io()), LevelTool::ExitBadInput);
    EXPECT_EQ(err.str(), "busyard-levels: " + absent.string() + ": no such file\n");
    EXPECT_EQ(LevelTool::Bake(folder.Write("bad.json", "{"), Io()), LevelTool::ExitBadInput);
    // The message about the absent file is still in the stream, so this searches for the new one
    // instead of comparing everything.
    EXPECT_NE(err.str().find("bad.json: malformed JSON"), std::string::npos);
    // Levels are counted from 1, so with no entries even level 1 is out of range. The message
    // gives the size of the list to make that plain.
    EXPECT_EQ(LevelTool::Report(1, folder.Write("List.json", R"({"WapperList": []})"), false, Io()), LevelTool::ExitBadInput);
    EXPECT_NE(err.str().find("no level 1: the list has 0 levels"), std::string::npos);
}

TEST_F(LevelToolTest, ReportShowsColoursAsTagsOrTerminalColours) {
    LevelListSo list;
    list.WapperList = {{kGoodLevel}};
    ASSERT_TRUE(list.Save(folder.path / "List.json"));
    EXPECT_EQ(LevelTool::Report(1, folder.path / "List.json", false, Io()), LevelTool::ExitOk);
    EXPECT_EQ(out.str(),
              "-------LEVEL INFO----------\n<color=#000000>total seat: 10</color>\n"
              "<color=#000000>total person: 10</color>\n<color=#1E88E5>  +4</color>\n<color=#43A047>  +6</color>\n"
              "------- END ----------\n");
    // Empties the stream; otherwise the second report would be appended to the first, and the
    // searches below would run over both.
    out.str("");
    EXPECT_EQ(LevelTool::Report(1, folder.path / "List.json", true, Io()), LevelTool::ExitOk);
    EXPECT_NE(out.str().find("total seat: 10\n"), std::string::npos);
    // The flag switches from tags to terminal escapes. 0x1E88E5 becomes its decimal parts 30, 136
    // and 229, and the closing code resets the colour before the line ends.
    EXPECT_NE(out.str().find("\x1b[38;2;30;136;229m  +4\x1b[0m\n"), std::string::npos);
}

TEST_F(LevelToolTest, EncryptAndDecryptRoundTripThroughStreamsAndFiles) {
    in.str(kGoodLevel);
    // With neither file given, the text is read from the input stream and the result is written to
    // the output stream.
    ASSERT_EQ(LevelTool::Encrypt(GameSetting::pass(), std::nullopt, std::nullopt, Io()), LevelTool::ExitOk);
    const std::string cipher = out.str();
    EXPECT_EQ(cipher.back(), '\n');
    // The saved text still has the line break that Encrypt added, so decrypting has to cope with
    // it.
    const auto cipherFile = folder.Write("level.txt", cipher);
    ASSERT_EQ(LevelTool::Decrypt("fig#8473 other", cipherFile, folder.path / "level.json", Io()), LevelTool::ExitOk);
    std::ifstream plain(folder.path / "level.json");
    // The decrypted file must match byte for byte, so nothing may be added to it, not even a final
    // line break.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(plain), {}), kGoodLevel);

    // A wrong passphrase must end in an error that names the file, not in unreadable output
    // reported as success.
    EXPECT_EQ(LevelTool::Decrypt("another pass", cipherFile, std::nullopt, Io()), LevelTool::ExitBadInput);
    EXPECT_NE(err.str().find("level.txt: cipher error: bad padding"), std::string::npos);
    // The first Encrypt read the stream to its end. Setting a new text does not reset that state,
    // so without clear() the next read would fail at once.
    in.clear();
    in.str("plain text");
    EXPECT_EQ(LevelTool::Encrypt("fig#8473", std::nullopt, std::nullopt, Io()), LevelTool::ExitBadInput);
    // With no input file there is no path to blame, so the error names stdin.
    EXPECT_NE(err.str().find("stdin: cipher error"), std::string::npos);
}

TEST_F(LevelToolTest, PackBuildsAListThatValidates) {
    folder.Write("b.json", kGoodLevel);
    folder.Write("a.json", R"({"VD":[{"t":[2],"p":"0,0,0","r":"0,0,0,1","c":[3]}],"pc":[3,3,3,3,3,3,3,3,3,3]})");
    // Only two entries are expected below, so a file that is not .json has to be passed over
    // instead of failing the run.
    folder.Write("notes.txt", "not a level");
    for (bool plain : {false, true}) {
        // The list goes into a subfolder, so the second round does not take the list of the first
        // for a level. That round also replaces an existing file.
        LevelTool::PackOptions options{folder.path, folder.path / "out" / "List.json", plain, false, GameSetting::pass()};
        ASSERT_EQ(LevelTool::Pack(options, Io()), LevelTool::ExitOk) << err.str();
        auto list = LevelListSo::Load(options.listFile);
        ASSERT_TRUE(list);
        // The option and the stored flag are opposites: a plain list has useQT off. The flag has
        // to match the entries, because the loaded list's own value is used to read them below.
        EXPECT_EQ(list->useQT, !plain);
        ASSERT_EQ(list->WapperList.size(), 2u);
        EXPECT_EQ(list->WapperList[0].GetLevel(list->useQT)->pc.size(), 10u);  // a.json first
        EXPECT_EQ(LevelTool::Validate(options.listFile, Io()), LevelTool::ExitOk) << out.str();
    }
}

TEST_F(LevelToolTest, PackTakesNumberedFilesInNumberOrder) {
    // Makes a level with one bus and a full queue. The seats must fit the type, 4, 6 or 10 for
    // types 0, 1 and 2, or packing would refuse it. The length of the queue then tells which file
    // an entry came from.
    const auto oneBus = [](int type, int seats) {
        std::string pc;
        for (int i = 0; i < seats; ++i) pc += i ? ",1" : "1";
        return R"({"VD":[{"t":[)" + std::to_string(type) + R"(],"p":"0,0,0","r":"0,0,0,1","c":[1]}],"pc":[)" + pc + "]}";
    };
    // Ordered as text, these names would run 10, 100, 9 and give 6, 10, 4 passengers. By number
    // they run 9, 10, 100 and give the 4, 6, 10 expected below.
    folder.Write("Level_100.json", oneBus(2, 10));
    folder.Write("Level_9.json", oneBus(0, 4));
    folder.Write("Level_10.json", oneBus(1, 6));
    LevelTool::PackOptions options{folder.path, folder.path / "out" / "List.json", true, false, GameSetting::pass()};
    ASSERT_EQ(LevelTool::Pack(options, Io()), LevelTool::ExitOk) << err.str();
    auto list = LevelListSo::Load(options.listFile);
    ASSERT_TRUE(list);
    std::vector<size_t> passengers;
    for (const LevelWapper& entry : list->WapperList) passengers.push_back(entry.GetLevel(false)->pc.size());
    EXPECT_EQ(passengers, (std::vector<size_t>{4, 6, 10}));
}

TEST_F(LevelToolTest, PackBakesLayouts) {
    // Here the folder holds layouts, so each file is baked before it is packed.
    LevelTool::PackOptions options{Engine::Assets::Path("Layouts"), folder.path / "List.json", false, true, GameSetting::pass()};
    ASSERT_EQ(LevelTool::Pack(options, Io()), LevelTool::ExitOk) << err.str();
    std::ifstream packed(options.listFile), shipped(LevelListSo::ShippedPath());
    // Compares the whole files, so the shipped list must be packed again after any change to the
    // layouts, the bake, the cipher or the file format that alters the result. It also requires
    // enciphering to give the same text each time.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(packed), {}), std::string(std::istreambuf_iterator<char>(shipped), {}));
}

// One bad file stops the whole pack, even when the others are sound. After the first two refusals
// the test checks that no list was left behind.
TEST_F(LevelToolTest, PackRefusesAnyBadFileAndWritesNothing) {
    folder.Write("a.json", kGoodLevel);
    // No bus has type 5, so this file already fails on decoding.
    folder.Write("b.json", R"({"VD":[{"t":[5],"p":"0,0,0","r":"0,0,0,1","c":[1]}]})");
    LevelTool::PackOptions options{folder.path, folder.path / "List.json", false, false, GameSetting::pass()};
    EXPECT_EQ(LevelTool::Pack(options, Io()), LevelTool::ExitBadInput);
    EXPECT_NE(err.str().find("b.json: VD[0]: no bus type 5"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(options.listFile));
    folder.Write("b.json", R"({"VD":[],"pc":[]})");  // decodes, but can never end
    EXPECT_EQ(LevelTool::Pack(options, Io()), LevelTool::ExitBadInput);
    EXPECT_NE(err.str().find("b.json: the level has no bus"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(options.listFile));
    options.layouts = true;
    std::filesystem::remove(folder.path / "a.json");  // a level text, not a layout: it bakes to no bus
    // The bus hangs directly from the root, so the bake refuses it. Its reason must come through
    // with the file's name in front.
    folder.Write("b.json", R"({"children": [{"name": "Bus", "bus": {"type": 0, "color": 0}}]})");
    EXPECT_EQ(LevelTool::Pack(options, Io()), LevelTool::ExitBadInput);
    EXPECT_NE(err.str().find("b.json:  Car not in any Group!"), std::string::npos);
    // A source folder that does not exist is bad input too, not an empty set of levels.
    EXPECT_EQ(LevelTool::Pack({folder.path / "none", folder.path / "List.json", false, false, "x"}, Io()),
              LevelTool::ExitBadInput);
}

TEST_F(LevelToolTest, BakeWritesTheLevelJson) {
    ASSERT_EQ(LevelTool::Bake(Engine::Assets::Path("Layouts/Level_01.json"), Io()), LevelTool::ExitOk) << err.str();
    // Bake writes indented JSON for people to read, unlike the compact form stored in a list, so
    // the line breaks and spaces are part of what is checked.
    EXPECT_NE(out.str().find("\"groups\": [\n    \"Group Lot\"\n  ]"), std::string::npos) << out.str();
}

}  // namespace
