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
class Placed : public CountingPopup<Placed> {};
class PlacedSubPage : public CountingPopup<PlacedSubPage> {};

class PopupStacking : public PopupFixture {
public:
    void Changed(BasePopup* popup) { changes.push_back(popup); }

protected:
    PopupStacking() {
        templates["Popups/DialogA"] = ScaledDialog();
        templates["Popups/DialogB"] = ScaledDialog();
        templates["Popups/PageHome"] = PlainPage();
        templates["Popups/PageScaled"] = ScaledPage();
        manager->OnPopupChanged.AddListener({this, &PopupStacking::Changed});
    }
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

// A popup without a hide animation is still active while the manager looks for the new top: it is
// never taken for the page or the dialog that is left.
TEST_F(PopupStacking, APopupClosingAtOnceIsNotReportedAsTheTopPage) {
    PageHome* page = PageHome::Show();
    ASSERT_TRUE(page);
    PageHome::Dismiss();
    EXPECT_FALSE(page->node()->ActiveSelf());
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), nullptr) << "no page is left open";

    PageScaled* under = PageScaled::Show();
    StepSeconds(1.0f);
    PageHome::Show();
    PageHome::Dismiss();
    EXPECT_EQ(changes.back(), under);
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

TEST_F(PopupStacking, ADestroyedPopupIsBuiltAnewOnItsNextShow) {
    DialogA* first = DialogA::Show();
    DialogA::Dismiss();
    StepSeconds(1.0f);
    manager->DestroyPopup(first->node());
    EXPECT_FALSE(manager->popupsDict.contains("DialogA"));
    Step();
    DialogA* second = DialogA::Show();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->inits, 1);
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

TEST_F(PopupStacking, PopupsPlacedInTheSceneAreRegisteredAtItsStartAndSubPagesReportedOnTop) {
    // A scene built with its popups in place: a dialog under the manager, a page in the sub container.
    Engine::Node* managerNode = world.CreateNode("PopupManager", canvas);
    managerNode->SetActive(false);
    Engine::Node* placed = world.CreateNode("Placed", managerNode);
    placed->AddComponent<Placed>();
    world.CreateNode("Decoration", managerNode);
    Engine::Node* sub = world.CreateNode("SubPopups", canvas);
    Engine::Node* subPage = world.CreateNode("PlacedSubPage", sub);
    subPage->SetActive(false);
    subPage->AddComponent<PlacedSubPage>()->ignoreMaskClose = true;
    auto* scene = managerNode->AddComponent<Corvan::Framework::PopupManager>();
    scene->subPopupManager = sub;
    managerNode->SetActive(true);
    scene->OnPopupChanged.AddListener({this, &PopupStacking::Changed});

    ASSERT_EQ(Corvan::Framework::PopupManager::Instance(), scene);
    EXPECT_EQ(scene->popupsDict.size(), 2u);
    EXPECT_FALSE(placed->ActiveSelf());
    EXPECT_FALSE(placed->GetComponent<Placed>()->isSubPopup);
    EXPECT_TRUE(subPage->GetComponent<PlacedSubPage>()->isSubPopup);

    EXPECT_EQ(PlacedSubPage::Show()->node(), subPage);
    EXPECT_EQ(Placed::Show()->node(), placed);  // no template needed: the placed node is reused
    Placed::Dismiss();
    EXPECT_FALSE(placed->ActiveSelf());
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), subPage->GetComponent<PlacedSubPage>());
}

}  // namespace
