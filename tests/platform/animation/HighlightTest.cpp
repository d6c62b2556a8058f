// The outline-and-glow data: a glow that pulses within its bounds while on, a hit flash that fades, and
// the draw list naming what to draw.
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/EffectDrawList.h"
#include "platform/animation/Highlight.h"
#include "platform/scene/Node.h"

namespace {

using namespace Engine;

class HighlightTest : public AnimationFixture {};

TEST_F(HighlightTest, TheGlowPulsesWhileOnAndAFlashFades) {
    Node* passenger = Node::Create("Stickman");
    auto* h = passenger->AddComponent<Highlight>();
    h->glowMin = 0.2f;
    h->glowMax = 0.8f;
    h->pulseHertz = 1;
    EXPECT_EQ(h->GlowIntensity(), 0);
    h->SetGlow(true);
    float low = 1, high = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        low = std::min(low, h->GlowIntensity());
        high = std::max(high, h->GlowIntensity());
    }
    EXPECT_NEAR(low, 0.2f, 0.01f);
    EXPECT_NEAR(high, 0.8f, 0.01f);

    h->SetGlow(false);  // seated: the glow goes off, the sit flash shows
    h->flashSeconds = 0.5f;
    h->Flash();
    EXPECT_EQ(h->GlowIntensity(), 1);
    Step(Frames(0.25f));
    EXPECT_NEAR(h->GlowIntensity(), 0.5f, 0.01f);
    Step(Frames(0.3f));
    EXPECT_EQ(h->GlowIntensity(), 0);

    h->Advance(1e6f);  // a long session keeps a fine pulse
    h->SetGlow(true);
    const float before = h->GlowIntensity();
    h->Advance(0.25f);
    EXPECT_GT(std::abs(h->GlowIntensity() - before), 0.1f);
}

TEST_F(HighlightTest, TheDrawListCarriesVisibleHighlightsOnly) {
    Node* bus = Node::Create("Bus");
    auto* outlined = bus->AddComponent<Highlight>();
    outlined->outlineWidth = 3;
    outlined->outlineColor = {1, 1, 0, 1};
    Node::Create("Idle")->AddComponent<Highlight>();  // no outline, no glow
    Node* hidden = Node::Create("Hidden");
    hidden->AddComponent<Highlight>()->SetGlow(true);
    hidden->SetActive(false);
    Step();
    EffectDrawList list;
    list.Build(world);
    ASSERT_EQ(list.Highlights().size(), 1u);
    EXPECT_EQ(list.Highlights()[0].node, bus);
    EXPECT_EQ(list.Highlights()[0].outlineWidth, 3);
    EXPECT_EQ(list.Highlights()[0].glow, 0);
}

}  // namespace
