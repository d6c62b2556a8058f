// The coin counter over a live board: it counts to a granted balance over a second, is the target of
// coin flights while it shows, and pulses with the arrival sound and an impact for each coin.
#include <sstream>

#include <gtest/gtest.h>

#include "framework/pool/PoolKeys.h"
#include "headless/ScriptReader.h"
#include "headless/ScriptRun.h"
#include "platform/scene/Node.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "playerdata/data/DataManager.h"
#include "screens/hud/CoinValidate.h"
#include "screens/hud/PopupGamePlay.h"
#include "screens/popup/PopupBlockOperation.h"
#include "screens/shell/Manager.h"
#include "support/BoardHarness.h"
#include "support/GameSounds.h"

namespace {

// Boots a one-bus board with its HUD at a balance of 100, then works the page's own coin counter
// and reads back its text, scale, children and place in the draw order. Counter() and Shown() go
// through PopupGamePlay::Instance(), so they hold only once SetUp has stepped the board and the
// HUD is up. The balance lives in DataManager and the current flight target in Manager. Tests
// change or read those shared objects directly and then step the world to let the counter follow.
class CoinCounter : public BoardHarness {
protected:
    void SetUp() override {
        WithHud();
        InstallGameSounds(world);
        Manager::Instance();
        // Set before the boot, so the counter opens at 100 instead of counting up to it.
        DataManager::Instance()->GameCurrencyPrefs().coin = 100;
        Boot(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}));
        Step();
        ASSERT_NE(PopupGamePlay::Instance(), nullptr);
    }
    CoinValidate& Counter() const { return *PopupGamePlay::Instance()->coinCounter; }
    const std::string& Shown() const { return PopupGamePlay::Instance()->coinText->text; }
};

TEST_F(CoinCounter, CountsToAGrantedBalanceOverASecond) {
    EXPECT_EQ(Shown(), "100");
    EXPECT_EQ(Manager::Instance()->CoinCollect(), &Counter());

    std::istringstream text("0 grant Coin 500 win\n");
    const auto script = ReadScript(text, "grant.txt");
    ASSERT_TRUE(script) << script.error;
    ScriptRun run(*script, "grant.txt", nullptr);
    // Frame 0 is the frame of the grant line, so the grant runs inside this call with no world
    // step: the balance is already 100 + 500 = 600 while the text has yet to move.
    run.BeforeFrame(world, 0);
    EXPECT_EQ(DataManager::Instance()->GameCurrencyPrefs().coin, 600) << "credited at once";
    // Half a second at 60 steps a second. Only the open range 100 to 600 is checked, so the curve
    // of the count may change freely.
    Step(30);
    const int halfway = std::stoi(Shown());
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 600);
    // 30 + 31 = 61 steps, one frame past the full second.
    Step(31);
    EXPECT_EQ(Shown(), "600");
    EXPECT_EQ(Counter().currencyValue, 600);

    // A spend while the count runs turns it round from where it stands.
    DataManager::Instance()->GameCurrencyPrefs().SubCoin(250);
    Step(61);
    EXPECT_EQ(Shown(), "350");
}

TEST_F(CoinCounter, EachArrivingCoinPlaysThePulseAndTheImpact) {
    // The pool must exist before the pulse, which takes its impact from it.
    world.spawnPools.CreatePool(Corvan::Framework::PoolKeys::coin_impart,
                                [](Engine::Node* parent) { return Engine::Node::Create("Impact", parent); }, 1);
    Counter().OnScale(1);
    Step(3);  // 0.05 s into the pulse
    EXPECT_LT(Counter().node()->localScale.x, 0.97f);
    // Nine steps in all, 0.15 s, by which time the scale is back at exactly 1.
    Step(6);
    EXPECT_FLOAT_EQ(Counter().node()->localScale.x, 1.0f);
    EXPECT_EQ(PlayedSounds().back(), "CoinReward");
    ASSERT_EQ(Counter().CoinPoint()->Children().size(), 1u);
    const Engine::Node& impact = *Counter().CoinPoint()->Children().front();
    EXPECT_EQ(impact.localPosition, glm::vec3(0.0f));
    EXPECT_EQ(impact.localScale, glm::vec3(1.0f));
}

TEST_F(CoinCounter, ShownInTopItDrawsAndTakesTapsOverAPopupOpenedAfterTheHud) {
    Corvan::Framework::PopupBlockOperation::Show(0);
    Step();
    const glm::vec2 centre = Counter().node()->GetComponent<Engine::RectTransform>()->ScreenBounds().Center();
    const auto hitIsCounter = [&] {
        // The raycast may return a child of the counter, so the walk climbs the parents; a miss
        // gives null and falls through to false.
        for (const Engine::Node* n = Engine::EventSystem::Of(world).Raycast(centre); n; n = n->Parent())
            if (n == Counter().node()) return true;
        return false;
    };
    EXPECT_FALSE(hitIsCounter()) << "the overlay covers the HUD";
    Counter().ShowInTop(true);
    EXPECT_TRUE(hitIsCounter());
    Counter().node()->SetActive(false);
    Counter().node()->SetActive(true);
    EXPECT_FALSE(hitIsCounter()) << "a counter hidden and shown again is back in its page's order";
}

TEST_F(CoinCounter, AHiddenCounterHandsTheFlightsBackToTheOneShownBeforeIt) {
    // Sharing the first counter's parent, it is active at once and takes over as target without a
    // step.
    Engine::Node* second = world.CreateNode("SecondCounter", Counter().node()->Parent());
    auto* other = second->AddComponent<CoinValidate>();
    EXPECT_EQ(Manager::Instance()->CoinCollect(), other) << "the one enabled last";
    second->SetActive(false);
    EXPECT_EQ(Manager::Instance()->CoinCollect(), &Counter());
    Counter().node()->SetActive(false);
    EXPECT_EQ(Manager::Instance()->CoinCollect(), nullptr);
}

}  // namespace
