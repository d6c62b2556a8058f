// Taps through the real event system: the close mask swallows them during a hide; UIButton's press
// feedback and sound.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "platform/ui/EventSystem.h"
#include "screens/popup/PopupBinder.h"
#include "screens/popup/UIButton.h"
#include "support/GameSounds.h"

namespace {

using Corvan::Framework::UIButton;

// Sends pointer events through the event system to popups whose close button is bound to a field,
// and counts what reaches that button. The tests press at the screen centre, where the fixture's
// centred panels put the button, so whatever lies in front there takes the tap. They cover the
// mask during a hide and the button's own scale, sound and callbacks.
template <class T>
class ClosablePopup : public CountingPopup<T> {
public:
    UIButton* button = nullptr;
    void Bind(Corvan::Framework::PopupBinder& binder) override { binder.Bind("Panel/ButtonClose", button); }
};
// Two classes are needed to have two dialogs open together, because a popup's key is its class
// name.
class Closable : public ClosablePopup<Closable> {};
class ClosableOnTop : public ClosablePopup<ClosableOnTop> {};

class PopupInput : public PopupFixture {
protected:
    PopupInput() {
        Engine::EventSystem::Of(world);
        InstallGameSounds(world);
        templates["Popups/Closable"] = ScaledDialog();
        templates["Popups/ClosableOnTop"] = ScaledDialog();
    }
    glm::vec2 Centre() const { return {world.screen.width / 2.0f, world.screen.height / 2.0f}; }
    // An injected event waits for the next frame, hence the Step; a Tap therefore takes two
    // frames.
    void Press(glm::vec2 at) {
        world.input.Inject({Engine::PointerEvent::Phase::Down, at});
        Step();
    }
    void Release(glm::vec2 at) {
        world.input.Inject({Engine::PointerEvent::Phase::Up, at});
        Step();
    }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }

};

TEST_F(PopupInput, TheMaskSwallowsTapsOnTheClosingPopupForTheWholeHide) {
    Closable* popup = Closable::Show();
    int clicks = 0;
    popup->button->onClick.AddListener([&clicks] { ++clicks; });
    StepSeconds(1);
    // Proves the button can be reached once the show is over, so a count that stays at 1 later is
    // the mask's doing.
    Tap(Centre());
    ASSERT_EQ(clicks, 1);

    Closable::Dismiss();
    // A tap every 2 frames from the first frame of the hide to its last (0.75 s).
    int taps = 0;
    while (popup->node()->ActiveSelf()) {
        EXPECT_EQ(Engine::EventSystem::Of(world).Raycast(Centre()), Mask());
        Tap(Centre());
        ++taps;
    }
    // Each tap takes two frames, so 22 taps need 44; a hide that ended early would leave the loop
    // with too few checks.
    EXPECT_GE(taps, 22);
    EXPECT_EQ(clicks, 1);
    // With the popup and its mask both inactive, nothing is left under the pointer.
    EXPECT_EQ(Engine::EventSystem::Of(world).Raycast(Centre()), nullptr);
}

// The mask covers the dialog that closes, wherever it stood before: a dialog closing under another
// leaves the top one tappable and its own buttons covered.
TEST_F(PopupInput, ADialogClosingUnderAnotherTakesTheMaskFromTheTopOne) {
    Closable* under = Closable::Show();
    ClosableOnTop* top = ClosableOnTop::Show();
    int clicks = 0;
    top->button->onClick.AddListener([&clicks] { ++clicks; });
    StepSeconds(1);

    Closable::Dismiss();
    Step();
    EXPECT_EQ(Mask()->Parent(), under->node());
    EXPECT_TRUE(Mask()->ActiveSelf());
    // As the last child, the mask lies in front of the closing dialog's own buttons.
    EXPECT_EQ(Mask()->SiblingIndex(), under->node()->ChildCount() - 1);
    int taps = 0;
    while (under->node()->ActiveSelf()) {
        Tap(Centre());
        ++taps;
    }
    EXPECT_GE(taps, 20);
    // Equal counts mean that no tap was lost to the mask or to the dialog underneath.
    EXPECT_EQ(clicks, taps) << "the top dialog took every tap while the one under it closed";
    EXPECT_EQ(Mask()->Parent(), top->node());
    EXPECT_FALSE(Mask()->ActiveSelf());
}

TEST_F(PopupInput, ButtonPressScalesOnRealTimeTintsAndSounds) {
    Closable* popup = Closable::Show();
    StepSeconds(1);
    UIButton* button = popup->button;
    EXPECT_EQ(button->pressedColor, glm::vec4(0.57f, 0.57f, 0.57f, 1.0f));
    Press(Centre());
    // The fixture holds game time at zero, so the scale can only reach 0.97 if the tween follows
    // real time.
    StepSeconds(0.15f);
    EXPECT_NEAR(button->node()->localScale.x, 0.97f, 1e-4f);
    EXPECT_EQ(button->node()->localScale.z, 1.0f);
    Release(Centre());
    StepSeconds(0.15f);
    EXPECT_NEAR(button->node()->localScale.x, 1.0f, 1e-4f);
    // Press and release together leave one entry, so the sound plays once for a whole tap.
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"Button"});
}

TEST_F(PopupInput, ANonInteractableButtonDoesNotScaleButStillSounds) {
    Closable* popup = Closable::Show();
    StepSeconds(1);
    popup->button->interactable = false;
    int downs = 0;
    popup->button->onButtonDown = [&downs] { ++downs; };
    Press(Centre());
    StepSeconds(0.15f);
    EXPECT_EQ(popup->button->node()->localScale, glm::vec3(1.0f));
    Release(Centre());
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"Button"});
    // onButtonDown is still called although interactable is false; only the scaling is held back.
    EXPECT_EQ(downs, 1);
}

}  // namespace
