// The difficulty curve: which levels count as hard, and the tables and chart made from the measures.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/generator/Curve.h"
#include "platform/text/Json.h"

namespace {

// Builds measures for levels numbered from 1 in the order given. A difficulty of 0 stands for a
// level that is not solvable.
std::vector<Curve::Measure> Series(const std::vector<double>& difficulties) {
    std::vector<Curve::Measure> measures;
    for (double d : difficulties) {
        Curve::Measure m;
        m.level = static_cast<int>(measures.size()) + 1;
        m.solvable = d > 0;
        m.difficulty = d;
        measures.push_back(m);
    }
    return measures;
}

// The measures are taken by value because MarkHard sets the `hard` flags in place; the caller's
// series stays unmarked.
std::vector<int> HardOf(std::vector<Curve::Measure> measures) {
    Curve::MarkHard(measures);
    std::vector<int> hard;
    for (const Curve::Measure& m : measures)
        if (m.hard) hard.push_back(m.level);
    return hard;
}

// Hardness is relative to the neighbouring levels. In the first case level 4 has 20 among tens,
// twice its surroundings, and is hard; in the rise, level 8 has 24 but follows 22 and 20, so it is
// not. A 12 among tens, 1.2 times as much, is also too little.
TEST(Curve, HardLevelsAreTheTeethOfTheCurveNotTheLateOnes) {
    struct Case {
        std::vector<double> difficulties;
        std::vector<int> hard;
    };
    const std::vector<Case> cases = {
        {{10, 10, 10, 20, 10, 10, 10}, {4}},                  // one tooth
        {{10, 12, 14, 16, 18, 20, 22, 24}, {}},               // a steady rise has none
        {{10, 10, 30, 10, 10, 10, 30, 10, 10}, {3, 7}},       // a saw-tooth
        {{10, 10, 12, 10, 10}, {}},                           // a bump under the factor
        {{0, 0, 0, 0}, {}},                                   // not solvable is never hard
        {{30, 10, 10, 10}, {1}},                              // the first level has neighbours on one side
    };
    for (const Case& c : cases) EXPECT_EQ(HardOf(Series(c.difficulties)), c.hard) << ::testing::PrintToString(c.difficulties);
}

TEST(Curve, TheHardLevelTableListsTheHardLevelsInTheTableShape) {
    std::vector<Curve::Measure> measures = Series({10, 10, 30, 10, 10, 10, 30, 10, 10});
    Curve::MarkHard(measures);
    const auto json = Engine::Json::Parse(Curve::HardLevelTable(measures));
    ASSERT_TRUE(json) << json.error;
    EXPECT_EQ(json->at("sheetName"), "DB_HardLevel");
    // The default key is the first hard level, 3, and not a row id.
    EXPECT_EQ(json->at("keyDefault"), 3);
    EXPECT_EQ(json->at("dbs"), Engine::Json::Value::parse(R"([{"id": 1, "hard_level": 3}, {"id": 2, "hard_level": 7}])"));
    // This series has no level marked hard, and the table made from it must still be valid JSON.
    EXPECT_TRUE(Engine::Json::Parse(Curve::HardLevelTable(Series({10, 10}))));
}

TEST(Curve, TheChartMarksEachHardLevelAndLabelsItsAxes) {
    // Ten levels are used so that the level axis reaches a tick at 10, which is counted at the
    // end.
    std::vector<Curve::Measure> measures = Series({10, 10, 30, 10, 10, 10, 30, 10, 10, 12});
    Curve::MarkHard(measures);
    const std::string svg = Curve::ChartSvg(measures);
    // Counts how often a text occurs in the chart; each search resumes one character after the
    // last match.
    const auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    // Levels 3 and 7 are the hard ones, so two titles carry the mark, while each of the ten
    // measures gets a circle.
    EXPECT_EQ(count("(hard)</title>"), 2u);
    EXPECT_EQ(count("<circle"), measures.size());
    EXPECT_EQ(count(">level</text>"), 1u);
    EXPECT_EQ(count(">difficulty</text>"), 1u);
    EXPECT_EQ(count(">10</text>"), 1u);  // the tick of level 10; the difficulty ticks run 0, 12.5 .. 50
}

}  // namespace
