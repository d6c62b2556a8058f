// Levels that are too large or can never end are refused by the decoder, by `validate` and by the board.
#include <algorithm>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "board/level/LevelLimits.h"
#include "board/level/LevelListSo.h"
#include "board/level/LevelValidation.h"
#include "board/level/SaveLoadUtility.h"
#include "board/level/TempFolder.h"
#include "board/level/tool/LevelTool.h"
#include "board/scene/BoardBoot.h"

namespace {

// `count` comma-separated copies of `item`.
std::string Repeated(const std::string& item, int count) {
    // The comma goes in front of every item but the first, and a count of 0 gives empty text, so
    // `LevelText(Bus(), 0)` has an empty `pc` list.
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + item;
    return text;
}

// One bus of type 0 and colour 1; the cases below give it 4 seats. With the default arguments the
// entry is 43 bytes long, and the byte counts expected below depend on that exact spelling.
std::string Bus(const std::string& position = "0,0,0", const std::string& rotation = "0,0,0,1") {
    return R"({"t":[0],"p":")" + position + R"(","r":")" + rotation + R"(","c":[1]})";
}

// Both lists get `buses` items, so each queued bus has a type and a colour. The text is 50 bytes
// plus two lists of 2 * buses - 1 bytes.
std::string Garage(int buses) {
    return R"({"t":[)" + Repeated("0", buses) + R"(],"p":"0,0,0","r":"0,0,0,1","c":[)" + Repeated("1", buses) +
           R"(],"g":true})";
}

// The frame adds 17 bytes around the two lists, and every passenger has colour 1, the colour of
// the buses above.
std::string LevelText(const std::string& entries, int passengers) {
    return R"({"VD":[)" + entries + R"(],"pc":[)" + Repeated("1", passengers) + "]}";
}

struct Case {
    // Becomes the last part of the test's name, so it must be unique within its suite and use only
    // letters, digits and underscores.
    const char* name;
    std::string text;
    // `LevelLimit` compares this with the whole error, while `EndlessLevel` looks for it inside a
    // longer message, so there it may be just the start of a reason.
    std::string reason;
};

// GoogleTest finds this overload by argument-dependent lookup and shows a parameter by its name;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LevelLimit : public ::testing::TestWithParam<Case> {};

TEST_P(LevelLimit, IsRefusedByTheDecoderNamingTheFieldAndTheLimit) {
    // `false` has the text read as plain JSON, not as an enciphered level.
    const auto level = SaveLoadUtility::DecodeLevel(GetParam().text, false);
    ASSERT_FALSE(level);
    EXPECT_EQ(level.error, GetParam().reason);
}

// Sizes are exact: ten thousand buses take 430000 bytes and 9999 commas, 40000 passengers take
// 79999 bytes and the frame 17, which makes 520015. In the `buses` case each garage stays at its
// own limit of 50 and there are only five entries, so the total of 201 is what gets refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelLimit,
    ::testing::Values(
        Case{"ten_thousand_buses", LevelText(Repeated(Bus(), 10'000), 40'000), "the level text is 520015 bytes (at most 262144)"},
        Case{"text", LevelText(Bus(), 4) + std::string(LevelLimits::MaxTextBytes, ' '), "the level text is 262211 bytes (at most 262144)"},
        Case{"entries", LevelText(Repeated(Bus(), 101), 404), "VD has 101 buses and garages (at most 100)"},
        Case{"million_in_a_garage", LevelText(Garage(1'000'000), 4), "the level text is 4000072 bytes (at most 262144)"},
        Case{"garage", LevelText(Bus() + "," + Garage(51), 4), "VD[1]: the garage holds 51 buses (at most 50)"},
        Case{"buses", LevelText(Repeated(Garage(50), 4) + "," + Bus(), 804), "the level has 201 buses (at most 200)"},
        Case{"passengers", LevelText(Bus(), 2001), "pc has 2001 passengers (at most 2000)"},
        Case{"off_the_lot_x", LevelText(Bus("9,0,0"), 4), "VD[0]: position x 9, z 0 is off the lot (x -6.5..6.5, z -9..5)"},
        Case{"off_the_lot_z", LevelText(Bus("0,0,-1e30"), 4), "VD[0]: position x 0, z -1e+30 is off the lot (x -6.5..6.5, z -9..5)"},
        Case{"height", LevelText(Bus("0,50,0"), 4), "VD[0]: height y 50 is out of range (-10..10)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelLimits, LeaveRoomAboveTheLargestLevelAndValidateChecksThemToo) {
    EXPECT_TRUE(SaveLoadUtility::DecodeLevel(LevelText(Repeated(Bus(), 100), 400), false));
    EXPECT_TRUE(SaveLoadUtility::DecodeLevel(LevelText(Bus() + "," + Garage(50), 204), false));
    // 100 entries, 98 + 50 + 50 = 198 buses and 2000 passengers: at or just under each count
    // limit, in a text of under 9000 bytes.
    const std::string largest = LevelText(Repeated(Bus(), 98) + "," + Garage(50) + "," + Garage(50), 2000);
    EXPECT_TRUE(SaveLoadUtility::DecodeLevel(largest, false)) << largest.size();
    // The decoder would refuse 2001 passengers, so a small level is decoded first and its line
    // lengthened in memory; `FindLevelProblems` has to apply the limit by itself.
    Level level = *SaveLoadUtility::DecodeLevel(LevelText(Bus(), 4), false);
    level.pc.resize(LevelLimits::MaxPassengers + 1, 1);
    const std::vector<std::string> problems = FindLevelProblems(level);
    EXPECT_NE(std::find(problems.begin(), problems.end(), "pc has 2001 passengers (at most 2000)"), problems.end());
}

class EndlessLevel : public ::testing::TestWithParam<Case> {
protected:
    TempFolder folder;
    // Writes the case's text unchanged as the single entry of a list file. The file lives in
    // `folder`, so the path holds until the fixture is destroyed.
    std::filesystem::path OneLevelList() {
        LevelListSo list;
        list.WapperList.push_back({GetParam().text});
        // An `ASSERT_` macro needs a function that returns void, so a failed save is recorded here
        // and the test carries on.
        EXPECT_TRUE(list.Save(folder.path / "List.json"));
        return folder.path / "List.json";
    }
};

TEST_P(EndlessLevel, IsRefusedByValidateAndByTheBoard) {
    const std::filesystem::path file = OneLevelList();
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(LevelTool::Validate(file, {in, out, err}), LevelTool::ExitBadInput);
    // The level is numbered from 1 in the output, and the search allows other text around the
    // reason.
    EXPECT_NE(out.str().find("level 1: " + GetParam().reason), std::string::npos) << out.str();

    // The same file goes to the board, which must refuse it as well and name both the level and
    // its entry in the list.
    const auto board = PrepareBoard({file, 1});
    ASSERT_FALSE(board);
    EXPECT_NE(board.error.find("level 1 (entry 1) can never end: " + GetParam().reason), std::string::npos) << board.error;
}

// One bus has 4 seats, so a fifth passenger of colour 1, or a single one of colour 2, can never
// board. "0,0,0.71,0.71" has a length of about 1.004 and is refused for its z; "0,0.5,0,0.5" does
// turn about the vertical but is only about 0.71 long.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndlessLevel,
    ::testing::Values(
        Case{"empty_lists", R"({"VD":[],"pc":[]})", "the level has no bus; the level has no passenger"},
        Case{"empty_object", "{}", "the level has no bus; the level has no passenger"},
        Case{"no_passenger", LevelText(Bus(), 0), "the level has no passenger"},
        Case{"no_seats_for_a_colour", R"({"VD":[)" + Bus() + R"(],"pc":[1,1,1,1,2]})",
             "colour 2 has 1 passenger but no seats on its buses"},
        Case{"too_few_seats", LevelText(Bus(), 5), "colour 1 has 5 passengers but 4 seats on its buses"},
        Case{"turn_about_z", LevelText(Bus("0,0,0", "0,0,0.71,0.71"), 4),
             R"(VD[0]: rotation "0,0,0.71,0.71" is not a turn about the vertical (x and z 0, length 1))"},
        Case{"half_turn_about_x", LevelText(Bus("0,0,0", "1,0,0,0"), 4), R"(VD[0]: rotation "1,0,0,0" is not a turn)"},
        Case{"huge", LevelText(Bus("0,0,0", "1e30,0,0,1e30"), 4), R"(VD[0]: rotation "1e30,0,0,1e30" is not a turn)"},
        Case{"short", LevelText(Bus("0,0,0", "0,0.5,0,0.5"), 4), R"(VD[0]: rotation "0,0.5,0,0.5" is not a turn)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two decimals leave the length slightly off 1: 0.71 twice gives about 1.004, 0.38 with 0.92 about
// 0.995. The check has to tolerate both, and `GetQuaternion` has to bring them back to length 1.
TEST(EndlessLevels, TurnsAboutTheVerticalWithTwoDecimalsPassAndAreNormalised) {
    for (const char* rotation : {"0,0,0,1", "0.00,0.71,0.00,0.71", "0.00,0.38,0.00,0.92", "0,-1,0,0"}) {
        const auto level = SaveLoadUtility::DecodeLevel(LevelText(Bus("0,0,0", rotation), 4), false);
        ASSERT_TRUE(level) << level.error;
        EXPECT_TRUE(FindLevelProblems(*level).empty()) << rotation << ": " << ::testing::PrintToString(FindLevelProblems(*level));
        EXPECT_NEAR(glm::length(*level->VD[0].GetQuaternion()), 1.0f, 1e-6f) << rotation;
    }
}

}  // namespace
