// The event system in the input phase: a press, a click and a drag told apart by the threshold, handlers
// found up the parents, and a press whose node goes inactive or away before the release dropped.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"

namespace {

using namespace Engine;

// Feeds injected presses, moves and releases through the world's input queue and compares what the
// nodes were sent with an exact expected order. Listener components write their events into a
// journal shared with the fixture, while the button tests count clicks through onClick. Injected
// input is queued and handled in Step, so a test injects, steps and then checks. The journal
// outlives the cases of a loop, so it is cleared and the old node destroyed before the next case
// is built. Points are in screen pixels; this one is the middle of the fixture's 1080 by 1920
// screen, where panels land by default.
constexpr glm::vec2 kCentre{540, 960};

// Writes every pointer event it is sent, with the frame's Update count so far, into a journal.
class Listener : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    explicit Listener(std::vector<std::string>& j) : journal(j) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
    // Only the horizontal part is written, cut to a whole number, so a purely vertical drag reads
    // "drag 0" however far it went.
    void OnDrag(PointerEventData& e) override { Note("drag " + std::to_string(static_cast<int>(e.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Note("end-drag"); }

private:
    // The node's name comes first so that one journal can show the order of events across several
    // nodes, as in "Right up" before "Left down".
    void Note(const std::string& what) { journal.push_back(node()->name + " " + what); }
    std::vector<std::string>& journal;
};

// Counts the frames whose Update ran, to show the events came before it.
class UpdateProbe : public Behaviour {
public:
    explicit UpdateProbe(std::vector<std::string>& j) : journal(j) {}

protected:
    void Update() override { journal.push_back("update"); }

private:
    std::vector<std::string>& journal;
};

using Journal = std::vector<std::string>;

class PointerEvents : public UiFixture {
protected:
    // Members of this class go before the base's world does, so components still hold a reference
    // to the journal while the world is torn down and must write nothing from there.
    Journal journal;
};

TEST_F(PointerEvents, ATapIsDownUpClickBeforeTheFramesUpdate) {
    Panel("Target")->AddComponent<Listener>(journal);
    root->AddComponent<UpdateProbe>(journal);
    // This frame runs the probe's Update as well, so its entry is cleared before the tap.
    Step();
    journal.clear();
    Down(kCentre);
    // Both phases are queued before a single Step: a press and release within one frame must still
    // give down, up and click, all ahead of Update.
    Up(kCentre);
    Step();
    EXPECT_EQ(journal, (Journal{"Target down", "Target up", "Target click", "update"}));
}

TEST_F(PointerEvents, PressClickAndDragAreToldApartByTheThreshold) {
    struct Case {
        std::string name;
        glm::vec2 screen;
        glm::vec2 move;     // from the press, then released there
        Journal events;
    };
    // The threshold lies between 9 and 11 pixels on a 1080 wide screen and below 6 on a 540 wide
    // one. The first delta is the whole way from the press, 11, not just the part past the
    // threshold, and up is sent before end-drag.
    const std::vector<Case> cases = {
        {"a small slip is still a click", {1080, 1920}, {9, 0}, {"Target down", "Target up", "Target click"}},
        {"past the threshold it is a drag, no click",
         {1080, 1920},
         {11, 0},
         {"Target down", "Target begin-drag", "Target drag 11", "Target up", "Target end-drag"}},
        {"the threshold follows the screen's width",
         {540, 960},
         {6, 0},
         {"Target down", "Target begin-drag", "Target drag 6", "Target up", "Target end-drag"}},
        {"released off the node: no click", {1080, 1920}, {0, 300}, {"Target down", "Target begin-drag",
                                                                      "Target up", "Target end-drag"}},
    };
    for (const Case& c : cases) {
        world.screen = {static_cast<int>(c.screen.x), static_cast<int>(c.screen.y)};
        Node* target = Panel("Target", nullptr, {200, 200});
        target->AddComponent<Listener>(journal);
        // Half the screen is the target's centre: (540, 960) on the large screen, (270, 480) on
        // the small one.
        const glm::vec2 at = c.screen * 0.5f;
        Down(at);
        Step();
        MoveTo(at + c.move);
        Step();
        Up(at + c.move);
        Step();
        // The vertical case lists no drag entries, so they are taken out here; the horizontal
        // cases keep theirs, which checks the exact delta.
        if (c.move.y != 0) std::erase(journal, "Target drag 0");
        EXPECT_EQ(journal, c.events) << c.name;
        journal.clear();
        // The next case puts its target at the centre too, so this one has to be gone before then.
        world.Destroy(target);
        Step();
    }
}

TEST_F(PointerEvents, HandlersAreFoundUpTheParentsAndADragTakesThePressFromAButton) {
    // A scroll-view-like parent that drags, with a button on it.
    Node* view = Panel("View", nullptr, {600, 600});
    // The view listens for presses as well as drags, so an empty journal after the tap proves that
    // a press stops at the first handler above the label, the button.
    view->AddComponent<Listener>(journal);
    Node* item = Panel("Item", view, {200, 200});
    auto* button = item->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Node* label = Panel("Label", item, {50, 50});  // no handler: the button's takes it

    Tap(kCentre);
    EXPECT_EQ(clicks, 1) << "a tap on the label clicks the button";
    EXPECT_TRUE(journal.empty()) << "the view is not pressed when the button is";
    // The ray reports the graphic it hit, handler or not; the walk up to the button comes after
    // it.
    EXPECT_EQ(EventSystem::Of(world).Raycast(kCentre), label);

    Down(kCentre);
    Step();
    EXPECT_TRUE(button->IsPressed());
    // 40 pixels is well past the threshold, and the nearest drag handler above the label is the
    // view, so the view takes the pointer over.
    MoveTo(kCentre + glm::vec2(0, 40));
    Step();
    EXPECT_FALSE(button->IsPressed()) << "the drag let the button go";
    MoveTo(kCentre + glm::vec2(0, 60));
    Step();
    Up(kCentre + glm::vec2(0, 60));
    Step();
    EXPECT_EQ(clicks, 1) << "a drag gives no click";
    // The view never had the press, so it gets neither down nor up. Both moves are vertical, hence
    // the zeros.
    EXPECT_EQ(journal, (Journal{"View begin-drag", "View drag 0", "View drag 0", "View end-drag"}));
}

TEST_F(PointerEvents, APressWhoseNodeGoesInactiveOrAwayIsDroppedSafely) {
    for (const bool destroy : {false, true}) {
        Node* node = Panel("Target");
        node->AddComponent<Listener>(journal);
        auto* button = node->AddComponent<Button>();
        int clicks = 0;
        button->onClick.AddListener([&clicks] { ++clicks; });
        Down(kCentre);
        Step();
        if (destroy) world.Destroy(node);
        else node->SetActive(false);
        // Reactivating without this Step would leave no frame in which the node was inactive.
        Step();
        if (!destroy) node->SetActive(true);  // back before the release: the press is still gone
        Up(kCentre);
        Step();
        EXPECT_EQ(clicks, 0) << (destroy ? "destroyed" : "deactivated");
        EXPECT_EQ(journal, (Journal{"Target down"})) << (destroy ? "destroyed" : "deactivated");
        // Only the deactivated node may be touched here; in the other round node and button are
        // already destroyed.
        if (!destroy) {
            EXPECT_FALSE(button->IsPressed());
            Tap(kCentre);
            EXPECT_EQ(clicks, 1) << "the next press is a fresh one";
            // The node goes before clicks leaves its scope, because the button's listener holds a
            // reference to it.
            world.Destroy(node);
            Step();
        }
        journal.clear();
    }
}

TEST_F(PointerEvents, ASecondPressWithNoReleaseBetweenLetsTheFirstGoWithoutAClick) {
    Panel("Left", nullptr, {100, 100}, {-200, 0})->AddComponent<Listener>(journal);
    Node* right = Panel("Right", nullptr, {100, 100}, {200, 0});
    right->AddComponent<Listener>(journal);
    auto* button = right->AddComponent<Button>();
    Down(kCentre + glm::vec2(200, 0));
    Step();
    EXPECT_TRUE(button->IsPressed());
    // No Up was injected for the first press. Right must get its up before Left gets its down, and
    // no click, as the pointer was never released on it.
    Down(kCentre - glm::vec2(200, 0));
    Step();
    EXPECT_FALSE(button->IsPressed()) << "no button stays pressed";
    Up(kCentre - glm::vec2(200, 0));
    Step();
    EXPECT_EQ(journal, (Journal{"Right down", "Right up", "Left down", "Left up", "Left click"}));
}

TEST_F(PointerEvents, AButtonTintsItsGraphicAndClicksOnlyWhileInteractable) {
    Node* node = Panel("Button");
    auto* image = node->GetComponent<Image>();
    image->color = {1, 0, 0, 1};
    auto* button = node->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Step();
    EXPECT_EQ(image->tint, button->normalColor);

    Down(kCentre);
    Step();
    EXPECT_EQ(image->tint, button->pressedColor);
    EXPECT_EQ(image->color, glm::vec4(1, 0, 0, 1)) << "a tint leaves the colour alone";
    Up(kCentre);
    Step();
    EXPECT_EQ(image->tint, button->normalColor);
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tint, button->disabledColor);

    button->interactable = true;
    // The group sits on the root canvas and the button's own flag is on again, so the refused
    // click and the disabled tint can only come from the group.
    auto* group = root->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, 1) << "a group above that is not interactable";
    EXPECT_EQ(image->tint, button->disabledColor);
    EXPECT_EQ(EventSystem::Of(world).Raycast(kCentre), node) << "but it still takes the ray";

    group->interactable = true;
    Tap(kCentre);
    EXPECT_EQ(clicks, 2);
}

// In the first tap, "first" adds a fourth listener, then "second" empties the list while it is
// itself running, so neither "third" nor "added" is called. A run over a plain copy of the list
// would still have called "third".
TEST_F(PointerEvents, ClickCallbacksMayChangeTheirListWhileItRuns) {
    auto* button = Panel("Button")->AddComponent<Button>();
    Journal calls;
    button->onClick.AddListener([&] {
        calls.push_back("first");
        button->onClick.AddListener([&] { calls.push_back("added"); });
    });
    button->onClick.AddListener([&] {
        calls.push_back("second");
        button->onClick.RemoveAllListeners();
    });
    button->onClick.AddListener([&] { calls.push_back("third"); });
    Tap(kCentre);
    EXPECT_EQ(calls, (Journal{"first", "second"}));
    EXPECT_EQ(button->onClick.ListenerCount(), 0) << "removing all also removes what was added during the run";
    // A list emptied during its own run must still take new listeners: the second tap adds just
    // "later" to the two entries of the first.
    button->onClick.AddListener([&] { calls.push_back("later"); });
    Tap(kCentre);
    EXPECT_EQ(calls, (Journal{"first", "second", "later"}));
}

}  // namespace
