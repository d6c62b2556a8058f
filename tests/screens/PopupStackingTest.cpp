// The popup stack and the shared close mask, with real time stepped while game time stands still.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "platform/core/Log.h"

namespace {

using Corvan::Framework::BasePopup;

class DialogA : public CountingPopup<DialogA> {};
class DialogB : public CountingPopup<DialogB> {};
class PageHome : public CountingPopup<PageHome> {};
class PageScaled : public CountingPopup<PageScaled> {};
class Missing : public CountingPopup<Missing> {};

class PopupStacking : public PopupFixture {
protected:
    PopupStacking() {
        templates["Popups/DialogA"] = ScaledDialog();
        templates["Popups/DialogB"] = ScaledDialog();
        templates["Popups/PageHome"] = PlainPage();
        templates["Popups/PageScaled"] = ScaledPage();
        manager->OnPopupChanged.AddListener({this, &PopupStacking::Changed});
    }
    void Changed(BasePopup* popup) { changes.push_back(popup); }
    Engine::Node* Top() const { return manager->node()->GetChild(manager->node()->ChildCount() - 1); }

    std::vector<BasePopup*> changes;
};

TEST_F(PopupStacking, SecondDialogDismissedGoesUnderAndTheMaskReturnsToTheFirst) {
    DialogA* a = DialogA::Show();
    DialogB* b = DialogB::Show();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Top(), b->node());
    EXPECT_EQ(Mask()->Parent(), b->node());
    EXPECT_FALSE(Mask()->ActiveSelf());

    DialogB::Dismiss();
    EXPECT_EQ(DialogB::Instance(), nullptr);
    StepSeconds(0.5f);
    // Mid-hide the mask covers B's content and B still shows.
    EXPECT_EQ(Mask()->Parent(), b->node());
    EXPECT_TRUE(Mask()->ActiveSelf());
    EXPECT_EQ(Mask()->SiblingIndex(), b->node()->ChildCount() - 1);
    EXPECT_TRUE(b->node()->ActiveSelf());

    StepSeconds(0.3f);
    EXPECT_FALSE(b->node()->ActiveSelf());
    EXPECT_EQ(b->node()->SiblingIndex(), 0);
    EXPECT_EQ(Mask()->Parent(), a->node());
    EXPECT_FALSE(Mask()->ActiveSelf());
    EXPECT_EQ(Mask()->SiblingIndex(), 0);
    EXPECT_TRUE(a->node()->ActiveInHierarchy());
    EXPECT_EQ(DialogA::Instance(), a);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), nullptr);  // no page under the dialogs
}

TEST_F(PopupStacking, ShowDuringTheHideEndsShownWithTheMaskLowered) {
    DialogA* a = DialogA::Show();
    StepSeconds(1.0f);
    DialogA::Dismiss();
    StepSeconds(0.3f);
    ASSERT_TRUE(Mask()->ActiveSelf());
    ASSERT_TRUE(a->IsHiding());

    EXPECT_EQ(DialogA::Show(), a);
    EXPECT_FALSE(a->IsHiding());
    EXPECT_FALSE(Mask()->ActiveSelf());
    EXPECT_EQ(a->bgScale->localScale, a->customScale);
    StepSeconds(1.0f);
    // Neither hide tween is left to finish the hide.
    EXPECT_TRUE(a->node()->ActiveSelf());
    EXPECT_EQ(a->bgScale->localScale, glm::vec3(1.0f));
    EXPECT_FALSE(Mask()->ActiveSelf());
    EXPECT_EQ(Mask()->Parent(), a->node());
    EXPECT_EQ(DialogA::Instance(), a);
}

TEST_F(PopupStacking, PageUnderADialogNeverTakesTheMaskAndIsReportedOnTopAfterTheHide) {
    PageHome* page = PageHome::Show();
    DialogA* dialog = DialogA::Show();
    ASSERT_TRUE(page && dialog);
    EXPECT_EQ(Mask()->Parent(), dialog->node());
    DialogA::Dismiss();
    StepSeconds(1.0f);
    EXPECT_EQ(Top(), page->node());
    EXPECT_EQ(Mask()->Parent(), dialog->node());  // the top dialog, hidden or not
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), page);

    // A page without a scaled background or an outro goes in the same frame, and never got the mask.
    PageHome::Dismiss();
    EXPECT_FALSE(page->node()->ActiveSelf());
    EXPECT_FALSE(Mask()->IsChildOf(page->node()));
}

TEST_F(PopupStacking, TheMaskIsMadeWhenAHideFirstNeedsIt) {
    PageScaled* page = PageScaled::Show();
    ASSERT_TRUE(page);
    EXPECT_EQ(Mask(), nullptr);  // a page takes no mask on show
    PageScaled::Dismiss();
    StepSeconds(0.3f);
    ASSERT_NE(Mask(), nullptr);
    EXPECT_TRUE(Mask()->ActiveInHierarchy());
    StepSeconds(0.6f);
    EXPECT_FALSE(page->node()->ActiveSelf());
    EXPECT_FALSE(Mask()->ActiveSelf());
}

TEST_F(PopupStacking, ShowWhileShownRunsInitAgainWithoutMoving) {
    DialogA* a = DialogA::Show();
    DialogB::Show();
    StepSeconds(1.0f);
    EXPECT_EQ(DialogA::Show(), a);
    EXPECT_EQ(a->inits, 2);
    EXPECT_NE(Top(), a->node());
    EXPECT_EQ(a->bgScale->localScale, a->customScale);
}

TEST_F(PopupStacking, DismissOfAPopupNotShownDoesNothing) {
    DialogA::Dismiss();
    DialogA* a = DialogA::Show();
    DialogA::Dismiss();
    DialogA::Dismiss();
    StepSeconds(1.0f);
    EXPECT_FALSE(a->node()->ActiveSelf());
    EXPECT_EQ(changes.size(), 2u);  // the show and the one hide
}

TEST_F(PopupStacking, InstanceReadsNoneBeforeTheHideSoAShowFromTheHideOpensItAgain) {
    PageHome* page = PageHome::Show();
    // A listener that opens the page whenever it is not shown (a queue of notices would).
    manager->OnPopupChanged.AddListener(+[](BasePopup*) {
        if (!PageHome::Instance()) PageHome::Show();
    });
    PageHome::Dismiss();
    EXPECT_EQ(PageHome::Instance(), page);
    EXPECT_TRUE(page->node()->ActiveSelf());
}

TEST_F(PopupStacking, MissingTemplateLogsAndShowsNothing) {
    Engine::Log::Capture log;
    EXPECT_EQ(Missing::Show(), nullptr);
    EXPECT_EQ(Missing::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Popups/Missing: no such template"));
    Missing::Dismiss();
}

TEST_F(PopupStacking, ASceneChangeLeavesNoInstance) {
    world.scenes.Register("Other", [](Engine::Scene&) {});
    ASSERT_TRUE(DialogA::Show());
    world.scenes.LoadScene("Other");
    Step();
    EXPECT_EQ(DialogA::Instance(), nullptr);
    EXPECT_EQ(Corvan::Framework::PopupManager::Instance(), nullptr);
    DialogA::Dismiss();
    Engine::Log::Capture log;
    EXPECT_EQ(DialogA::Show(), nullptr);
    EXPECT_TRUE(log.Contains("no popup manager"));
}

}  // namespace
