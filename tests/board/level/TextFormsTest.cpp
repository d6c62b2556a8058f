// The two-decimal text forms of positions and rotations.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "board/level/SaveLoadUtility.h"

namespace {

// Converts positions and rotations between numbers and comma-separated text, in both directions.
// Parsing accepts spaces, signs and exponents but refuses anything that is not a finite float;
// writing rounds to two decimals, so a round trip is only close.
TEST(TextForms, ParsesPositions) {
    const std::pair<const char*, glm::vec3> cases[] = {
        {"1.5,0,2", {1.5f, 0.0f, 2.0f}},
        {"1.50,0.00,2.00,9", {1.5f, 0.0f, 2.0f}},  // fields past the third are ignored
        {"-3.25,+1,1e1", {-3.25f, 1.0f, 10.0f}},
        {" 0.5 ,\t-0.00, .25", {0.5f, 0.0f, 0.25f}},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = SaveLoadUtility::GetPosition(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, expected) << text;
    }
}

TEST(TextForms, RejectsTextsThatAreNotThreeNumbers) {
    // Hexadecimal, nan and inf are refused although C's `strtof` would take them, and 1e40 is
    // beyond the range of a float.
    for (const char* text : {"", "1", "1,2", "1,2,", "1,,2", "a,b,c", "1;2;3", "1.5.2,0,0", "0x10,0,0", "nan,0,0",
                             "inf,0,0", "1e40,0,0", "+-1,0,0", "1 2,0,0"})
        EXPECT_FALSE(SaveLoadUtility::GetPosition(text)) << text;
}

TEST(TextForms, ParsesRotationsWithoutNormalising) {
    const auto q = SaveLoadUtility::GetRotation("0.00,0.71,0.00,0.71");
    // The values stay as written, although 0.71 twice gives a length of about 1.004.
    ASSERT_TRUE(q);
    EXPECT_EQ(q->x, 0.0f);
    EXPECT_EQ(q->y, 0.71f);
    EXPECT_EQ(q->z, 0.0f);
    EXPECT_EQ(q->w, 0.71f);
    EXPECT_FALSE(SaveLoadUtility::GetRotation("0,0.71,0"));
    EXPECT_FALSE(SaveLoadUtility::GetRotation("0,0.71,0,w"));
}

TEST(TextForms, WritesTwoDecimalsJoinedByCommas) {
    EXPECT_EQ(SaveLoadUtility::PositionToString({1.5f, 0.0f, -3.25f}), "1.50,0.00,-3.25");
    // -0.001 rounds to zero and is written without a minus sign.
    EXPECT_EQ(SaveLoadUtility::PositionToString({1234.567f, -0.001f, 0.004f}), "1234.57,0.00,0.00");
    // Halves round away from zero; 0.125 and 0.375 are exact halves in binary too.
    EXPECT_EQ(SaveLoadUtility::PositionToString({0.125f, -0.375f, 2.5f}), "0.13,-0.38,2.50");
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The text order is x, y, z, w, while the `glm::quat` constructor used below takes w first.
    // Half of 90 degrees has sine and cosine 0.7071, written as 0.71.
    EXPECT_EQ(SaveLoadUtility::RotationToString(quarterTurn), "0.00,0.71,0.00,0.71");
    EXPECT_EQ(SaveLoadUtility::RotationToString(glm::quat(1, 0, 0, 0)), "0.00,0.00,0.00,1.00");
}

TEST(TextForms, RoundTripToTwoDecimals) {
    for (float v : {0.0f, 1.0f, -1.0f, 0.125f, 3.333f, -6.5f, 12.75f}) {
        const glm::vec3 p(v, -v, v * 2.0f);
        const auto back = SaveLoadUtility::GetPosition(SaveLoadUtility::PositionToString(p));
        ASSERT_TRUE(back);
        // Rounding to 0.01 moves a value by at most 0.005: 3.333 comes back as 3.33, and 0.125 as
        // 0.13, right at the limit. The extra 1e-6 allows for float error.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR((*back)[i], p[i], 0.005f + 1e-6f);
    }
}

}  // namespace
