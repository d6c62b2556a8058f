// The blocker and the spinner, and the timed calls behind them: game time stands still (time scale 0)
// while real time runs.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "framework/events/FrameworkEvents.h"
#include "framework/events/Server.h"
#include "screens/popup/PopupBlockOperation.h"
#include "screens/popup/PopupLoading.h"

namespace {

using Corvan::Framework::PopupBlockOperation;
using Corvan::Framework::PopupLoading;

class UtilityPopups : public PopupFixture {
protected:
    // Fills the template entries before a test shows anything. Tests that use a further popup add
    // their own entry first, as those with Listening do.
    UtilityPopups() {
        templates["Popups/PopupBlockOperation"] = nullptr;
        templates["Popups/PopupLoading"] = ScaledDialog();
    }
};

TEST_F(UtilityPopups, BlockerWithoutCompletionStaysUntilDismissed) {
    // Runs the game clock, so the 2 seconds passed to Show really elapse within the 5 stepped. The
    // blocker still being up then shows that, with no completion, the duration does not close it.
    Engine::Time::SetTimeScale(1);
    PopupBlockOperation::Show(2);
    PopupBlockOperation::Show(2);
    StepSeconds(5);
    ASSERT_NE(PopupBlockOperation::Instance(), nullptr);
    // Keeps the node from before the dismissal, so it can be checked without going through
    // Instance() afterwards.
    Engine::Node* blocker = PopupBlockOperation::Instance()->node();
    EXPECT_TRUE(blocker->ActiveSelf());
    PopupBlockOperation::Dismiss();
    EXPECT_FALSE(blocker->ActiveSelf());  // one dismiss for any number of shows
}

TEST_F(UtilityPopups, BlockerCompletionWaitsForGameTime) {
    int done = 0;
    PopupBlockOperation::Show(2, [&done] { ++done; });
    StepSeconds(3);
    EXPECT_EQ(done, 0);  // the game clock is stopped
    Engine::Time::SetTimeScale(1);
    // The 3 seconds spent at time scale 0 count for nothing, so the 2-second wait starts here: 1.9
    // s is too early, and 2.1 s has run it once.
    StepSeconds(1.9f);
    EXPECT_EQ(done, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(done, 1);
}

TEST_F(UtilityPopups, SpinnerCancelShowsAfterExactlyItsTimeOutOfRealTime) {
    PopupLoading::Show(10);
    PopupLoading* spinner = PopupLoading::Instance();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->ButtonClose->node()->ActiveSelf());
    Step(599);  // 9.98 s
    EXPECT_FALSE(spinner->ButtonClose->node()->ActiveSelf());
    // Goes from frame 599 to 601, about 10.02 s, stepping over the exact 10 s mark so that
    // rounding cannot decide the result.
    Step(2);
    EXPECT_TRUE(spinner->ButtonClose->node()->ActiveSelf());
}

TEST_F(UtilityPopups, SpinnerShownAgainRestartsItsTimeOutAndZeroNeverShowsCancel) {
    PopupLoading::Show(10);
    PopupLoading* spinner = PopupLoading::Instance();
    StepSeconds(8);
    // Replaces the running time-out, which had 2 seconds left: if it survived, the button would
    // appear early in the 30 seconds that follow.
    PopupLoading::Show(0);
    StepSeconds(30);
    EXPECT_FALSE(spinner->ButtonClose->node()->ActiveSelf());
    // Counts 3 seconds from this call: hidden at 2, out at 3.1. The pointer from the first Show is
    // still used, so showing again has to reuse the same popup.
    PopupLoading::Show(3);
    StepSeconds(2);
    EXPECT_FALSE(spinner->ButtonClose->node()->ActiveSelf());
    StepSeconds(1.1f);
    EXPECT_TRUE(spinner->ButtonClose->node()->ActiveSelf());
}

// Counts OnOpacityMaskChanged dispatches while alive: subscribed from the first frame to destruction.
class Listening : public CountingPopup<Listening> {
public:
    // Static, so the counts can still be read once the popup itself is destroyed.
    static inline int heard = 0;
    static inline int subscriptions = 0;

protected:
    // Raised here and lowered in RemoveListener, so the value is the number of live subscriptions.
    // Both calls must name the same object and method for the removal to find what was added.
    void AddListener() override {
        ++subscriptions;
        Corvan::Framework::Server::Get<Corvan::Framework::OnOpacityMaskChanged>().AddListener({this, &Listening::Heard});
    }
    void RemoveListener() override {
        --subscriptions;
        Corvan::Framework::Server::Get<Corvan::Framework::OnOpacityMaskChanged>().RemoveListener({this, &Listening::Heard});
    }

private:
    void Heard(bool) { ++heard; }
};

TEST_F(UtilityPopups, ListenersAttachOncePerLifeAndLeaveWithTheScene) {
    templates["Popups/Listening"] = nullptr;
    world.scenes.Register("Other", [](Engine::Scene&) {});
    auto& event = Corvan::Framework::Server::Get<Corvan::Framework::OnOpacityMaskChanged>();
    for (int i = 0; i < 3; ++i) {
        Listening::Show();
        Step();
        Listening::Dismiss();
        Step();
    }
    EXPECT_EQ(Listening::subscriptions, 1);
    // Sent while the popup is dismissed but not destroyed: it is still subscribed, and is reached
    // once despite three shows.
    event.Dispatch(true);
    EXPECT_EQ(Listening::heard, 1);
    world.scenes.LoadScene("Other");
    Step();
    EXPECT_EQ(Listening::subscriptions, 0);
    event.Dispatch(true);  // reaches no destroyed popup
    EXPECT_EQ(Listening::heard, 1);
}

TEST_F(UtilityPopups, DelayedCallsRunOnTheirClocksAndStopWithThePopup) {
    templates["Popups/Listening"] = nullptr;
    Listening* popup = Listening::Show();
    int game = 0, real = 0, endOfFrame = 0;
    popup->DelayCallback(1, [&game] { ++game; });
    popup->DelayCallbackRealTime(1, [&real] { ++real; });
    popup->DelayCallbackEndOfFrame([&endOfFrame] { ++endOfFrame; });
    // An empty callback falls due along with the others and must be harmless.
    popup->DelayCallbackRealTime(1, {});
    Step();
    EXPECT_EQ(endOfFrame, 1);
    StepSeconds(1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    // Queued just before the dismissal, so it would fall due within the next 2 seconds; the count
    // staying at 1 shows it was dropped.
    popup->DelayCallbackRealTime(1, [&real] { ++real; });
    Listening::Dismiss();
    StepSeconds(2);
    EXPECT_EQ(real, 1);
}

}  // namespace
