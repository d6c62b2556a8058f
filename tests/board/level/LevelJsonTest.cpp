// Level texts: JSON in declaration order out, any order in, and every malformed text refused.
#include <gtest/gtest.h>

#include "board/level/LevelJson.h"
#include "board/level/SaveLoadUtility.h"
#include "platform/core/Log.h"

namespace {

// One single bus and one garage in different groups, with fractions, a negative coordinate and a
// rotation, so that a field lost or swapped on the way shows up.
Level TwoEntryLevel() {
    Level level;
    // glm::quat takes w first, while the level text puts it last, so this unrotated (1, 0, 0, 0)
    // is written as "0.00,0.00,0.00,1.00".
    level.VD.push_back(SaveLoadUtility::GetCarSaveData(0, 1, {1.5f, 0, -3.25f}, glm::quat(1, 0, 0, 0)));
    CarSaveData garage = SaveLoadUtility::GetCarSaveData(std::vector<int>{1, 2}, std::vector<int>{2, 3}, {0, 0.5f, 4},
                                                         glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // Set by hand because GetCarSaveData is given no group. The value 1 refers to "Group B".
    garage.group_index = 1;
    level.VD.push_back(garage);
    level.pc = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
    level.groups = {"Group A", "Group B"};
    return level;
}

// Compares field by field, so a failure names the field that differs.
void ExpectSameLevel(const Level& a, const Level& b) {
    // A fatal assertion leaves only this helper, not the calling test. It is needed here because
    // the loop indexes both lists by the length of the first.
    ASSERT_EQ(a.VD.size(), b.VD.size());
    for (size_t i = 0; i < a.VD.size(); ++i) {
        EXPECT_EQ(a.VD[i].t, b.VD[i].t);
        EXPECT_EQ(a.VD[i].p, b.VD[i].p);
        EXPECT_EQ(a.VD[i].r, b.VD[i].r);
        EXPECT_EQ(a.VD[i].c, b.VD[i].c);
        EXPECT_EQ(a.VD[i].g, b.VD[i].g);
        EXPECT_EQ(a.VD[i].group_index, b.VD[i].group_index);
    }
    EXPECT_EQ(a.pc, b.pc);
    EXPECT_EQ(a.groups, b.groups);
}

// Pins the exact text: no spaces, keys in a fixed order, and positions and rotations as strings
// with two decimals.
TEST(LevelJson, WritesKeysInDeclarationOrder) {
    EXPECT_EQ(ToText(TwoEntryLevel()),
              R"({"VD":[{"t":[0],"p":"1.50,0.00,-3.25","r":"0.00,0.00,0.00,1.00","c":[1],"g":false,"group_index":0},)"
              R"({"t":[1,2],"p":"0.00,0.50,4.00","r":"0.00,0.71,0.00,0.71","c":[2,3],"g":true,"group_index":1}],)"
              R"("pc":[1,1,1,1,2,2,2,2,2,2],"groups":["Group A","Group B"]})");
}

TEST(LevelJson, RoundTripsPlainAndEnciphered) {
    // The flag selects the enciphered form, and both calls must be given the same value. Running
    // both ways shows that the cipher changes nothing in the level.
    for (bool useQT : {false, true}) {
        auto text = SaveLoadUtility::EncodeLevel(TwoEntryLevel(), useQT);
        ASSERT_TRUE(text) << text.error;
        auto level = SaveLoadUtility::DecodeLevel(*text, useQT);
        ASSERT_TRUE(level) << level.error;
        ExpectSameLevel(*level, TwoEntryLevel());
    }
}

// The whole "extra" object is passed over without an error. The position comes back as "1,0,2",
// just as it was written and not reformatted to two decimals.
TEST(LevelJson, ReadsKeysInAnyOrderAndSkipsUnknownOnes) {
    auto level = SaveLoadUtility::DecodeLevel(
        R"({"groups":["G"],"extra":{"x":1},"pc":[3,3,3,3],)"
        R"("VD":[{"group_index":0,"g":false,"c":[3],"r":"0,0,0,1","p":"1,0,2","t":[0]}]})",
        false);
    ASSERT_TRUE(level) << level.error;
    EXPECT_EQ(level->VD.at(0).p, "1,0,2");
    EXPECT_EQ(level->pc, (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(level->groups, (std::vector<std::string>{"G"}));
}

// Without g the entry is a single bus. An empty queue is accepted as well, although the bus has
// four seats: decoding checks the form, not the balance of seats and passengers.
TEST(LevelJson, MissingFieldsKeepTheirDefaults) {
    auto level = SaveLoadUtility::DecodeLevel(R"({"VD":[{"t":[0],"c":[0],"p":"0,0,0","r":"0,0,0,1"}]})", false);
    ASSERT_TRUE(level) << level.error;
    EXPECT_FALSE(level->VD[0].g);
    EXPECT_TRUE(level->pc.empty());
}

// Every malformed text yields no level and a reason that points at the fault.
TEST(LevelJson, RefusesMalformedTexts) {
    // The cases go from broken text, through wrong value types, to well-formed entries that break
    // a rule. Whole numbers must also fit an int, so 3000000000 is refused since the limit is
    // 2147483647. A missing position reads as an empty text and is refused, unlike a missing g.
    const std::pair<const char*, const char*> cases[] = {
        {"", "malformed JSON"},
        {"{\"VD\": [", "malformed JSON"},
        {"null", "expected an object"},
        {"[1,2]", "expected an object"},
        {R"({"VD": {}})", "VD: expected an array"},
        {R"({"VD": [1]})", "VD[0]: expected an object"},
        {R"({"VD": [{"t": ["0"], "c": [0], "p": "0,0,0", "r": "0,0,0,1"}]})", "VD[0].t: expected an array of whole numbers"},
        {R"({"VD": [{"t": [0.5], "c": [0], "p": "0,0,0", "r": "0,0,0,1"}]})", "VD[0].t"},
        {R"({"VD": [{"t": [1e300], "c": [0], "p": "0,0,0", "r": "0,0,0,1"}]})", "VD[0].t"},
        {R"({"VD": [{"t": [3000000000], "c": [0], "p": "0,0,0", "r": "0,0,0,1"}]})", "VD[0].t"},
        {R"({"VD": [{"t": [0], "c": [0], "p": 5, "r": "0,0,0,1"}]})", "VD[0].p: expected a text"},
        {R"({"VD": [{"t": [0], "c": [0], "p": "0,0,0", "r": "0,0,0,1", "g": 1}]})", "VD[0].g: expected true or false"},
        {R"({"pc": "1,2"})", "pc: expected an array"},
        {R"({"VD": [{"t": [0], "c": [0, 1], "p": "0,0,0", "r": "0,0,0,1"}]})", "1 bus types but 2 colours"},
        {R"({"VD": [{"t": [0, 1], "c": [0, 1], "p": "0,0,0", "r": "0,0,0,1"}]})", "holds 2 buses instead of one"},
        {R"({"VD": [{"t": [], "c": [], "p": "0,0,0", "r": "0,0,0,1"}]})", "holds 0 buses"},
        {R"({"VD": [{"t": [3], "c": [0], "p": "0,0,0", "r": "0,0,0,1"}]})", "no bus type 3"},
        {R"({"VD": [{"t": [0], "c": [0], "p": "0,0", "r": "0,0,0,1"}]})", "position \"0,0\""},
        {R"({"VD": [{"t": [0], "c": [0], "r": "0,0,0,1"}]})", "position \"\""},
        {R"({"VD": [{"t": [0], "c": [0], "p": "0,0,0", "r": "0,0,x,1"}]})", "rotation \"0,0,x,1\""},
    };
    for (const auto& [text, reason] : cases) {
        auto level = SaveLoadUtility::DecodeLevel(text, false);
        EXPECT_FALSE(level) << text;
        // Looks for the reason anywhere in the error, which leaves room for a path before it and
        // parser detail after it.
        EXPECT_NE(level.error.find(reason), std::string::npos) << text << " gave: " << level.error;
    }
}

// Unlike DecodeLevel, which hands its error back, GetLevel reports it to the log: one error entry,
// carrying the same reason.
TEST(LevelJson, GetLevelLogsTheReason) {
    Engine::Log::Capture log;
    EXPECT_FALSE(SaveLoadUtility::GetLevel("{\"VD\": 1}", false));
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 1);
    EXPECT_TRUE(log.Contains("VD: expected an array"));
}

// The same entry without g is refused above for holding 0 buses. Marking it as a garage lifts the
// rule of exactly one bus.
TEST(LevelJson, AnEmptyGarageIsALevelEntry) {
    auto level = SaveLoadUtility::DecodeLevel(R"({"VD": [{"t": [], "c": [], "p": "0,0,0", "r": "0,0,0,1", "g": true}]})", false);
    EXPECT_TRUE(level) << level.error;
}

}  // namespace
