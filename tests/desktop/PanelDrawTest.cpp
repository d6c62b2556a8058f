// The signed-distance panels as pixels: rounded corners cut, fill, border, gradient, shadow, fill amount
// and clipping, on an offscreen GL context.
#include <gtest/gtest.h>

#include "desktop/UiBatch.h"
#include "GlTestContext.h"

namespace {

// Draws a styled panel into a 200×200 offscreen target and reads single pixels back, with y
// counted up from the bottom. Draw clears the target and puts one Panel call between the batch's
// Begin and End; pixels are read after End. The clip test makes these calls itself, because the
// clip has to be set between Begin and Panel. The context is declared before the batch, so it
// exists when the batch is built and is still there when the batch is destroyed.
class PanelDraw : public ::testing::Test {
protected:
    GlTestContext gl{200, 200};
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no pixel is read
        // without a context.
        if (!gl.Ready()) GTEST_FAIL() << "no offscreen GL context: " << SDL_GetError();
    }
    void Draw(const Desktop::QuadFrame& frame, const Desktop::PanelStyle& style, float alpha = 1.0f) {
        gl.Clear();
        batch.Begin(gl.width, gl.height);
        batch.Panel(frame, style, alpha);
        batch.End();
    }
    Desktop::UiBatch batch;
};

// A 100×100 panel at (50, 50), radius 30, red with a 6 pixel blue border.
TEST_F(PanelDraw, RoundedCornerIsCutAndTheCentreAndBorderHaveTheirColours) {
    ASSERT_TRUE(batch.Valid());
    Desktop::PanelStyle style;
    style.top = style.bottom = {1, 0, 0, 1};
    style.radius = 30;
    style.border = 6;
    style.borderColor = {0, 0, 1, 1};
    Draw(Desktop::QuadFrame::Axis({50, 50}, {100, 100}), style);
    // The corner's arc is centred on (80, 80). This pixel's centre is about 39 away from there,
    // beyond the radius of 30.
    EXPECT_EQ(gl.Pixel(52, 52)[3], 0) << "the corner outside the radius is transparent";
    EXPECT_EQ(gl.Pixel(100, 100), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(gl.Pixel(100, 52), (std::array<int, 4>{0, 0, 255, 255})) << "the border along the bottom edge";
    EXPECT_EQ(gl.Pixel(100, 40)[3], 0) << "nothing below the panel";
    // Anti-aliased: the rim across the corner's arc has partly covered pixels, not a hard step.
    int partial = 0;
    // The arc crosses this diagonal near 58.8, well inside the range of 50 to 70.
    for (int i = 50; i < 70; ++i) {
        const int a = gl.Pixel(i, i)[3];
        partial += a > 0 && a < 255;
    }
    EXPECT_GE(partial, 1);
    EXPECT_LE(partial, 3) << "the edge is about one pixel soft";
}

TEST_F(PanelDraw, GradientRunsFromTopToBottomAndAlphaFadesIt) {
    Desktop::PanelStyle style;
    style.top = {1, 1, 1, 1};
    style.bottom = {0, 0, 0, 1};
    Draw(Desktop::QuadFrame::Axis({0, 0}, {200, 200}), style);
    EXPECT_GT(gl.Pixel(100, 195)[0], 240);
    EXPECT_LT(gl.Pixel(100, 5)[0], 15);
    EXPECT_NEAR(gl.Pixel(100, 100)[0], 128, 6);
    // Draw clears first, so the half-transparent panel does not blend over the opaque one and its
    // alpha reads back as 0.5 × 255.
    Draw(Desktop::QuadFrame::Axis({0, 0}, {200, 200}), style, 0.5f);
    EXPECT_NEAR(gl.Pixel(100, 195)[3], 128, 2);
}

TEST_F(PanelDraw, SoftShadowFallsAtItsOffsetAndFadesOut) {
    Desktop::PanelStyle style;
    style.top = style.bottom = {1, 1, 1, 1};
    style.radius = 10;
    style.shadowColor = {0, 0, 0, 0.8f};
    style.shadowOffset = {0, -20};
    style.shadowSoftness = 8;
    Draw(Desktop::QuadFrame::Axis({50, 60}, {100, 80}), style);
    // The panel spans y 60 to 140, so its shadow spans 40 to 120. Row 48 is inside the shadow, 36
    // is 4 pixels past its edge and 20 is 20 pixels past it.
    const int under = gl.Pixel(100, 48)[3], farther = gl.Pixel(100, 36)[3];
    EXPECT_GT(under, 100) << "shadow right below the panel";
    EXPECT_LT(farther, under);
    EXPECT_EQ(gl.Pixel(100, 20)[3], 0) << "past the softness nothing";
    EXPECT_EQ(gl.Pixel(100, 148)[3], 0) << "no shadow above: it is offset down";
}

TEST_F(PanelDraw, FillAmountDrawsTheLeftShareOnly) {
    Desktop::PanelStyle style;
    style.top = style.bottom = {0, 1, 0, 1};
    style.fill = 0.25f;
    Draw(Desktop::QuadFrame::Axis({0, 0}, {200, 200}), style);
    // A quarter of 200 ends the fill at x 50; the two samples lie ten pixels to either side.
    EXPECT_EQ(gl.Pixel(40, 100)[3], 255);
    EXPECT_EQ(gl.Pixel(60, 100)[3], 0);
}

TEST_F(PanelDraw, RotatedPanelFollowsItsCorners) {
    Desktop::PanelStyle style;
    style.top = style.bottom = {1, 1, 0, 1};
    // A 100×20 bar turned a quarter: it stands upright, 20 wide and 100 tall.
    Draw(Desktop::QuadFrame::FromCorners({glm::vec2{110, 50}, glm::vec2{90, 50}, glm::vec2{90, 150}, glm::vec2{110, 150}}), style);
    // An unturned bar around the same centre would miss the first point and cover the second.
    EXPECT_EQ(gl.Pixel(100, 140)[3], 255);
    EXPECT_EQ(gl.Pixel(130, 100)[3], 0);
}

TEST_F(PanelDraw, ClipRectangleCutsWhatFollows) {
    Desktop::PanelStyle style;
    style.top = style.bottom = {1, 1, 1, 1};
    gl.Clear();
    batch.Begin(gl.width, gl.height);
    const glm::ivec4 clip{0, 0, 100, 200};
    batch.Clip(&clip);
    batch.Panel(Desktop::QuadFrame::Axis({0, 0}, {200, 200}), style, 1.0f);
    batch.Clip(nullptr);
    batch.End();
    EXPECT_EQ(gl.Pixel(50, 100)[3], 255);
    EXPECT_EQ(gl.Pixel(150, 100)[3], 0);
}

}  // namespace
