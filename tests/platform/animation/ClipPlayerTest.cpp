// Keyframed clips on a node's children: the pose between keys, once and looping, and the notices the
// screens wait for (an event at a time, the end of a clip), each exactly once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"

namespace {

using namespace Engine;

// Plays hand-written clips on a small node tree, Lock with Body and Shackle below it, and checks
// the poses and the notices they give. The player sits on the root, and the tracks name their
// nodes by the path below it. Play applies the pose and raises the events at time zero at once;
// later ones come as Step or Advance moves the time. The two callbacks write to one list, so the
// tests can check the order of events and clip ends together.
class ClipPlayerTest : public AnimationFixture {
protected:
    void SetUp() override {
        root = Node::Create("Lock");
        // The inner call makes Body under the root and the outer one hangs Shackle under it, which
        // gives the path "Body/Shackle"; the root's own name is not part of it.
        shackle = Node::Create("Shackle", Node::Create("Body", root));
        mesh = shackle->AddComponent<MeshRenderer>();
        player = root->AddComponent<ClipPlayer>();
        player->onEvent = [this](std::string_view clip, std::string_view event) {
            // The views are turned into strings because the list is read long after the call that
            // passed them.
            notices.push_back(std::string(clip) + ":" + std::string(event));
        };
        player->onComplete = [this](std::string_view clip) { notices.push_back(std::string(clip) + ":end"); };
    }

    Node* root = nullptr;
    Node* shackle = nullptr;
    MeshRenderer* mesh = nullptr;
    ClipPlayer* player = nullptr;
    std::vector<std::string> notices;
};

TEST_F(ClipPlayerTest, TracksPoseTheNodeAtThePathBetweenKeys) {
    const glm::vec4 red{1, 0, 0, 1};
    const glm::vec4 clear{1, 1, 1, 0};
    // The length is given as 0, yet the clip runs on to its last keys at 1 s. The track to
    // "Body/Missing" finds no node, and the other tracks must still pose theirs.
    player->AddClip({"break", false, 0, {
        Track("Body/Shackle", TrackProperty::Position, {{0, {0, 0, 0, 0}}, {1, {0, 2, 0, 0}}}),
        Track("Body/Shackle", TrackProperty::Scale, {{0, {1, 1, 1, 0}, Ease::OutBack}, {1, {2, 2, 2, 0}}}),
        Track("Body/Shackle", TrackProperty::Rotation, {{0, {0, 0, 0, 0}}, {1, {0, 90, 0, 0}}}),
        Track("Body/Shackle", TrackProperty::Color, {{0, red}, {1, clear}}),
        Track("Body/Shackle", TrackProperty::Glow, {{0.5f, {1, 0, 0, 0}}, {1, {0, 0, 0, 0}}}),
        Track("Body/Missing", TrackProperty::Position, {{0, {5, 5, 5, 0}}}),
    }, {}});
    ASSERT_TRUE(player->Play("break"));
    // No Step has run yet, so Play itself must have set the pose. The glow's first key is at 0.5 s
    // and its value 1 already holds at time 0.
    EXPECT_EQ(mesh->highlight, 1) << "before its first key a track holds that key";
    Step(Frames(0.25f));
    EXPECT_NEAR(shackle->localPosition.y, 0.5f, 1e-4f);
    // The scale goes from 1 to 2, so a quarter of the way it is 1 plus the eased quarter. The
    // tracks without an ease are linear: 90 degrees gives 22.5, alpha falls from 1 to 0.75.
    const float eased = 1 + Evaluate(Ease::OutBack, 0.25f, kDefaultBackOvershoot, 0);
    EXPECT_NEAR(shackle->localScale.x, eased, 1e-4f) << "the key's ease shapes the way to the next key";
    EXPECT_NEAR(shackle->LocalEulerAngles().y, 22.5f, 1e-2f);
    EXPECT_NEAR(mesh->color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(mesh->color.g, 0.25f, 1e-4f);
    Step(Frames(1));
    EXPECT_NEAR(shackle->localPosition.y, 2, 1e-5f) << "a clip that ends rests on its last pose";
    EXPECT_EQ(mesh->highlight, 0);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, EventsAndTheEndAreNoticedOnceEachInOrder) {
    player->AddClip({"open", false, 1, {}, {{0, "start"}, {0.4f, "wait"}, {0.41f, "sparks"}, {1, "last"}}});
    player->Play("open");
    EXPECT_EQ(notices, (std::vector<std::string>{"open:start"}));
    player->Advance(0.2f);
    // This step goes from 0.2 s to 0.7 s and passes the events at 0.4 and 0.41, which must both
    // come, in order of time.
    player->Advance(0.5f);  // a long step passes two events at once
    EXPECT_EQ(notices, (std::vector<std::string>{"open:start", "open:wait", "open:sparks"}));
    Step(Frames(1));
    // The event at 1 s lies exactly on the clip's end and still comes, before the end notice.
    EXPECT_EQ(notices, (std::vector<std::string>{"open:start", "open:wait", "open:sparks", "open:last", "open:end"}));
}

TEST_F(ClipPlayerTest, ALoopRaisesItsEventsEveryPassAndNeverEnds) {
    player->AddClip({"idle", true, 0.5f, {Track("", TrackProperty::Position, {{0, {0, 0, 0, 0}}, {0.5f, {1, 0, 0, 0}}})},
                     {{0, "top"}, {0.25f, "mid"}}});
    player->Play("idle");
    Step(Frames(1.1f));
    // 1.1 s is two passes of 0.5 s and 0.1 s of a third: "top" at 0, 0.5 and 1.0, "mid" at 0.25
    // and 0.75. The position is then 0.1 / 0.5 = 0.2 of the way to x = 1.
    EXPECT_EQ(notices, (std::vector<std::string>{"idle:top", "idle:mid", "idle:top", "idle:mid", "idle:top"}));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Time(), 0.1f, 1e-3f);
    EXPECT_NEAR(root->localPosition.x, 0.2f, 1e-2f);
    player->Advance(1000);  // a huge step costs a few passes, not a thousand
    EXPECT_LT(player->Time(), 0.5f);
}

TEST_F(ClipPlayerTest, ANoticeMayPlayTheNextClip) {
    player->AddClip({"Show", false, 0.5f, {}, {}});
    player->AddClip({"Loop", true, 1, {}, {{0, "loop"}}});
    // This replaces the callback from SetUp. Play is called while the player is still reporting
    // the end of "Show", so finishing the old clip must not stop the one just started.
    player->onComplete = [this](std::string_view clip) {
        notices.push_back(std::string(clip) + ":end");
        if (clip == "Show") player->Play("Loop");
    };
    player->Play("Show");
    Step(Frames(0.6f));
    EXPECT_EQ(notices, (std::vector<std::string>{"Show:end", "Loop:loop"}));
    EXPECT_EQ(player->Current()->name, "Loop");
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, AnUnknownClipIsReportedAndTheClipPlayingGoesOn) {
    player->AddClip({"Show", false, 1, {}, {}});
    player->Play("Show");
    const Log::Capture log;
    // A failed Play returns false before touching the clip that is playing, so callers can try a
    // name without losing the current one.
    EXPECT_FALSE(player->Play("Hide"));
    EXPECT_TRUE(log.Contains("Clip not found: Hide on Lock"));
    EXPECT_EQ(player->Current()->name, "Show");
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, RealTimeClipsPlayThroughAPause) {
    player->AddClip({"Show", false, 1, {}, {}});
    player->useRealTime = true;
    player->Play("Show");
    world.time.timeScale = 0;
    // The extra frame makes sure the summed steps get past the full second.
    Step(Frames(1) + 1);
    EXPECT_EQ(notices, (std::vector<std::string>{"Show:end"}));
}

}  // namespace
