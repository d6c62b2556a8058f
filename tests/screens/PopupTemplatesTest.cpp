// Every popup template under assets/Popups builds and binds, through the real template files.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTemplate.h"
#include "framework/events/FrameworkEvents.h"
#include "framework/events/Server.h"
#include "platform/ui/Image.h"
#include "screens/ads/PopupSandboxAd.h"
#include "screens/ads/PopupSandboxBanner.h"
#include "screens/hud/PopupGamePlay.h"
#include "screens/hud/PopupGameplayToast.h"
#include "screens/lose/PopupFailed.h"
#include "screens/lose/PopupHardLevel.h"
#include "screens/lose/PopupOutOfSpace.h"
#include "screens/lose/PopupReplay.h"
#include "screens/lose/PopupRevival.h"
#include "screens/lose/PopupRevival_2.h"
#include "screens/popup/PopupBlockOperation.h"
#include "screens/popup/PopupLoading.h"
#include "screens/popup/PopupManager.h"
#include "screens/popup/ScreenComponents.h"
#include "screens/popup/SwapSprite.h"
#include "screens/popup/UIAnimationConfig.h"
#include "screens/popup/UIButton.h"
#include "screens/shell/PopupFirstLoading.h"
#include "screens/shell/PopupGameLoading.h"
#include "screens/shell/PopupMainMenu.h"
#include "screens/shell/PopupNoInternet.h"
#include "screens/flight/PopupCollectCoin.h"
#include "screens/flight/PopupCollectItem.h"
#include "screens/flight/FlightPools.h"
#include "screens/win/PopupNextStage.h"
#include "screens/win/PopupWin.h"
#include "support/WorldFixture.h"

namespace {

using namespace Corvan::Framework;

// A scene for the loading screens to load: nothing in it.
std::string EmptyScene() {
    // Registers an empty builder and hands back the name it used, so a caller can pass the result
    // straight in as the scene argument. Both loading entries below call it, each just before its
    // Show.
    Engine::World::Current().scenes.Register("Empty", [](Engine::Scene&) {});
    return "Empty";
}

// Each popup class with a template, by key: its Show with plain arguments. A template with no entry
// here fails the walk, so none goes unchecked.
const std::map<std::string, std::function<BasePopup*()>>& PopupClasses() {
    // A function-local static, built on the first call and returned by reference, so find() and
    // end() in the walk belong to the same map. Building it shows nothing: a popup appears when
    // its lambda is called. Entries whose Show does not hand back the popup call Show first and
    // then return Instance().
    static const std::map<std::string, std::function<BasePopup*()>> classes{
        {"PopupBlockOperation", [] { PopupBlockOperation::Show(2); return PopupBlockOperation::Instance(); }},
        {"PopupLoading", [] { PopupLoading::Show(10); return PopupLoading::Instance(); }},
        {"PopupGamePlay", [] { PopupGamePlay::Show({}, {}, {}, {}, {}, {}, {}, {}, {}); return PopupGamePlay::Instance(); }},
        {"PopupGameplayToast", [] { PopupGameplayToast::Show("A toast"); return PopupGameplayToast::Instance(); }},
        {"PopupFirstLoading", [] { return PopupFirstLoading::Show(EmptyScene(), {}, {}); }},
        {"PopupGameLoading", [] { return PopupGameLoading::Show(EmptyScene(), {}); }},
        {"PopupMainMenu", [] { return PopupMainMenu::Show({}, {}, {}, {}, {}, {}); }},
        {"PopupNoInternet", [] { return PopupNoInternet::Show(); }},
        {"PopupSandboxBanner", [] { PopupSandboxBanner::Show(); return PopupSandboxBanner::Instance(); }},
        {"PopupOutOfSpace", [] { return PopupOutOfSpace::Show({}); }},
        {"PopupRevival", [] { return PopupRevival::Show(0, {}, {}); }},
        {"PopupRevival_2", [] { return PopupRevival_2::Show(50, 0, {}, {}); }},
        {"PopupFailed", [] { return PopupFailed::Show(0, {}); }},
        {"PopupReplay", [] { return PopupReplay::Show({}); }},
        {"PopupHardLevel", [] { return PopupHardLevel::Show(); }},
        {"PopupWin", [] { PopupWin::Show(3, {}); return PopupWin::Instance(); }},
        {"PopupCollectCoin", [] { PopupCollectCoin::Collect({0, 0}, 10, glm::vec2(100, 100)); return PopupCollectCoin::Instance(); }},
        {"PopupCollectItem", [] { PopupCollectItem::Collect({CurrencyType::Sort, 2}, {0, 0}, std::nullopt); return PopupCollectItem::Instance(); }},
        {"PopupSandboxAd", [] { PopupSandboxAd::Show(Engine::AdKind::Rewarded); return PopupSandboxAd::Instance(); }},
    };
    return classes;
}

// Gives each test a canvas with a PopupManager under it, so popups and hand-built templates have
// somewhere to live without a real scene.
class PopupTemplates : public WorldFixture {
protected:
    PopupTemplates() {
        // The canvas comes first because the manager's node is created as its child.
        Engine::Node* canvas = world.CreateNode("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        manager = world.CreateNode("PopupManager", canvas)->AddComponent<PopupManager>();
        // The coin and item entries of the walk start real flights, whose flyers are taken from
        // these pools.
        FlightPools::Create(world);
    }
    PopupManager* manager = nullptr;
};

// Walks the folder and not the map, so a template added without an entry fails here. Nothing is
// dismissed between files, so later popups are shown on top of earlier ones, and directory order
// is unspecified: no step may rely on which popup came before. An ASSERT ends the whole walk at
// that file, while an EXPECT lets it go on.
TEST_F(PopupTemplates, EveryTemplateBuildsAndBinds) {
    // Opened before the walk so that errors logged while any template builds are counted at the
    // end. Its last line also serves as the failure message.
    Engine::Log::Capture log;
    int walked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Assets::Path("Popups"))) {
        if (entry.path().extension() != ".json") continue;
        // The file name without its extension is the key: PopupWin.json gives "PopupWin", which
        // has to match both the map entry and the popup's own Key().
        const std::string key = entry.path().stem().string();
        SCOPED_TRACE(key);
        // Counted before the special cases, so the curtain and the parts count towards the total
        // as well.
        ++walked;
        // Parts that popups build from, not popups.
        if (key == "PopupNextStage") {  // the curtain keeps a canvas of its own, outside the manager
            EXPECT_TRUE(PopupNextStage::Show({}, {}));
            EXPECT_NE(PopupNextStage::Instance(), nullptr);
            continue;
        }
        // These two have no Show to call, so they are loaded and instantiated directly under the
        // manager's node, which still proves that the file parses and its components bind.
        if (key == "MaskClose" || key == "ToastElement") {
            const auto loaded = Engine::UiTemplate::Load("Popups/" + key);
            // The result carries either a value or an error, so it is tested before the next line
            // dereferences it.
            ASSERT_TRUE(loaded) << loaded.error;
            const auto built = (*loaded)->Instantiate(manager->node());
            EXPECT_TRUE(built) << built.error;
            continue;
        }
        const auto found = PopupClasses().find(key);
        ASSERT_NE(found, PopupClasses().end()) << "no popup class for assets/Popups/" << key << ".json";
        BasePopup* popup = found->second();
        // A null popup stops the test before the lines below dereference it. The message is the
        // last captured log line; the empty() check is needed because back() on an empty list is
        // undefined.
        ASSERT_NE(popup, nullptr) << (log.lines.empty() ? "" : log.lines.back().text);
        EXPECT_EQ(popup->Key(), key);
        EXPECT_TRUE(popup->node()->ActiveSelf());
    }
    // Without this an empty folder would pass, since the loop would check nothing. A folder that
    // does not exist fails earlier: directory_iterator throws.
    EXPECT_GE(walked, 3);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0) << (log.lines.empty() ? "" : log.lines.back().text);
    // Shown dialogs took the scene's close mask from its template.
    EXPECT_NE(manager->maskCloseRef.Get(), nullptr);
}

// Sends a real press and release through the input queue instead of calling the button's handler,
// so the button's placement and hit testing are covered too.
TEST_F(PopupTemplates, TappingTheSpinnersCancelButtonDismissesIt) {
    Engine::EventSystem::Of(world);
    PopupLoading::Show(1);
    PopupLoading* spinner = PopupLoading::Instance();
    ASSERT_NE(spinner, nullptr);
    // At 60 frames a second, 70 frames are about 1.17 s, past the time-out of 1 s, so the cancel
    // button is out.
    Step(70);
    // Checks the parents as well as the button itself, because a button under an inactive parent
    // could not be tapped.
    ASSERT_TRUE(spinner->ButtonClose->node()->ActiveInHierarchy());
    const auto corners = spinner->ButtonClose->node()->GetComponent<Engine::RectTransform>()->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (100, 200) and
    // (300, 260) give (200, 230).
    const glm::vec2 centre = (corners[0] + corners[2]) / 2.0f;
    // Press and release go in on separate frames at the same point, so the event system sees a
    // press first and then its release on the same button.
    world.input.Inject({Engine::PointerEvent::Phase::Down, centre});
    Step();
    world.input.Inject({Engine::PointerEvent::Phase::Up, centre});
    Step();
    // The popup stops being the current instance straight after the tap, while its node may still
    // be closing. That is why the node is checked a second later, through the pointer taken before
    // the tap.
    EXPECT_EQ(PopupLoading::Instance(), nullptr);
    Step(60);
    EXPECT_FALSE(spinner->node()->ActiveSelf());
}

// The screens' components as templates write them.
TEST_F(PopupTemplates, ScreenComponentsReadTheirFields) {
    // Done before the template is built, so that type names such as UIButton and SwapSprite can be
    // resolved.
    RegisterScreenComponents(Engine::UiComponentRegistry::Current());
    // Order matters inside the list: Mask works on an Image that stands before it. SwapSprite
    // names its two objects, which are the children declared at the end.
    const auto parsed = Engine::UiTemplate::Parse(R"({"name": "Row", "components": [
        {"type": "Image", "color": "#10203080"}, {"type": "Mask"},
        {"type": "UIButton", "isScale": false, "duration": 0.2},
        {"type": "UIAnimationConfig", "kind": "Move", "from": [0, -50], "to": [0, 0], "delay": 0.1, "duration": 0.4,
         "ease": "OutBack", "isPlayBackwards": true, "outro_TimeDelay": 0.05},
        {"type": "SwapSprite", "objOn": "On", "objOff": "Off"}],
      "children": [{"name": "On"}, {"name": "Off"}]})", "Test/Row");
    ASSERT_TRUE(parsed) << parsed.error;
    const auto built = parsed->Instantiate(manager->node());
    ASSERT_TRUE(built) << built.error;
    Engine::Node* row = *built;
    const auto* button = row->GetComponent<UIButton>();
    EXPECT_FALSE(button->isScale);
    EXPECT_FLOAT_EQ(button->duration, 0.2f);
    const auto* config = row->GetComponent<UIAnimationConfig>();
    EXPECT_EQ(config->tweenAnimation.kind, TweenAnimation::Kind::Move);
    // The template gives two numbers and the field is a vec3, so z is filled with 0.
    EXPECT_EQ(config->tweenAnimation.from, glm::vec3(0, -50, 0));
    EXPECT_EQ(config->tweenAnimation.ease, Engine::Ease::OutBack);
    EXPECT_TRUE(config->isPlayBackwards);
    // False hides objOn and shows objOff, which can only work if both names were resolved to the
    // row's children.
    row->GetComponent<SwapSprite>()->ChangeSprite(false);
    EXPECT_FALSE(row->Find("On")->ActiveSelf());
    EXPECT_TRUE(row->Find("Off")->ActiveSelf());
    // The mask follows the framework's opacity event while enabled.
    auto* image = row->GetComponent<Engine::Image>();
    Server::Get<OnOpacityMaskChanged>().Dispatch(false);
    EXPECT_EQ(image->color.a, 0.0f);
    Server::Get<OnOpacityMaskChanged>().Dispatch(true);
    // The alpha returns to the template's own value and not to 1: the last two digits of #10203080
    // are hex 80, so 128 / 255, about 0.502.
    EXPECT_NEAR(image->color.a, 128 / 255.0f, 1e-6f);
}

// Each case is valid JSON and passes Parse; the refusal comes from Instantiate, where the
// components read their fields.
TEST_F(PopupTemplates, BadScreenComponentsAreRefusedByName) {
    RegisterScreenComponents(Engine::UiComponentRegistry::Current());
    // Pairs one component with a piece of the error it must cause. The piece is searched for
    // inside the message, so the text around it may change freely.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Mask"})", "Mask: needs an Image listed before it"},
        {R"({"type": "UIAnimationConfig", "ease": "Wobbly"})", "expected an ease name"},
        {R"({"type": "UIAnimationConfig", "kind": "Spin"})", "expected one of Fade, Move, Scale"},
        {R"({"type": "UIButton", "duration": -1})", "UIButton.duration"},
    };
    for (const auto& [component, message] : cases) {
        // Starting from a std::string makes the + signs join text; two plain character pointers
        // cannot be added.
        const auto parsed = Engine::UiTemplate::Parse(std::string(R"({"name": "Bad", "components": [)") + component + "]}", "Test/Bad");
        ASSERT_TRUE(parsed) << parsed.error;
        const auto built = parsed->Instantiate(manager->node());
        // Must stop here if the template was accepted, since the next line reads an error that
        // exists only after a refusal.
        ASSERT_FALSE(built) << component;
        EXPECT_NE(built.error.find(message), std::string::npos) << built.error;
    }
}

}  // namespace
