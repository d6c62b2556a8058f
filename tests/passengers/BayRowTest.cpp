// The bay row's search, colour test, locks, VIP bays and the full-row hint, on the real row template.
#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/level/Layers.h"
#include "board/level/TagKeys.h"
#include "framework/events/Server.h"
#include "passengers/PassengerPrefabs.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "passengers/PassengerTestSupport.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/tween/Tween.h"
#include "playerdata/events/PlayerEvents.h"
#include "support/WorldFixture.h"

namespace {

// The tests build the row from its prefab and act on it directly, through taps, or through the
// events it listens to. Build runs one frame so that Start has set the locks, which leaves bays 0
// to 3 open, 4 and 5 as locked Ads bays and 6 as the VIP slot bay; a separate VIP booster bay
// stands outside that list. Player data and video results come from the recording seams, so
// anything Start reads must be set before Build. Cars are bare ones handed to a bay, without a
// board around them.
class BayRowTest : public WorldFixture {
protected:
    void Build() {
        row = PassengerPrefabs::ExitAreaPrefab(nullptr)->GetComponent<ExitArea>();
        Step();  // the row's Start locks and opens the bays by kind
    }
    PlaceArea* Bay(int index) const { return row->placeAreas[static_cast<size_t>(index)]; }

    // A camera looking straight down on the row, as the board's.
    void AddCamera() {
        Engine::Node* node = Engine::Node::Create("Main Camera");
        node->tag = TagKeys::MainCamera;
        node->localPosition = {0.0f, 40.0f, 8.0f};
        node->localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
        camera = node->AddComponent<Engine::Camera>(Engine::CameraDef{true, 12.0f});
    }
    // Presses and releases the pointer over a bay, a frame each.
    void Tap(const PlaceArea* bay) {
        const glm::vec3 screen = camera->WorldToScreenPoint(bay->node()->Position());
        world.input.Inject({Engine::PointerEvent::Phase::Down, {screen.x, screen.y}});
        Step();
        world.input.Inject({Engine::PointerEvent::Phase::Up, {screen.x, screen.y}});
        Step();
    }

    // Null until AddCamera has run, and Tap uses it unchecked, so a test that taps has to add the
    // camera first.
    Engine::Camera* camera = nullptr;

    RecordingSeams seams;
    ExitArea* row = nullptr;
};

TEST_F(BayRowTest, SearchTakesFreeBaysInOrderAndSkipsLockedOnes) {
    Build();
    ASSERT_EQ(row->placeAreas.size(), 7u);
    EXPECT_EQ(row->GetEmptyCount(), 4) << "four Normal bays; the Ads and VIP slot bays start locked";

    // Reserving (not arriving) takes a bay, so two quick taps get the first and the second bay.
    for (int expected = 0; expected < 4; ++expected) {
        PlaceArea* found = nullptr;
        ASSERT_TRUE(row->TryFindEmptyArea(found));
        EXPECT_EQ(found, Bay(expected));
        found->CarStartComing(MakeBareCar(0, 4));
        EXPECT_EQ(row->GetEmptyCount(), 3 - expected);
    }
    // Starts as a real bay so that the null check below proves that a failed search clears the
    // caller's pointer and does not leave an old bay in it.
    PlaceArea* none = Bay(0);
    EXPECT_FALSE(row->TryFindEmptyArea(none));
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(row->IsHaveEmptyArea());

    Bay(4)->Unlock();
    PlaceArea* opened = nullptr;
    ASSERT_TRUE(row->TryFindEmptyArea(opened));
    EXPECT_EQ(opened, Bay(4));
    EXPECT_EQ(PlayedSounds().back(), "UnlockSlot");

    // Bay 4 is still free at this point, so getting bay 1 shows that the search goes by row order
    // and not by which bay was opened last.
    Bay(1)->ClearPlace();
    ASSERT_TRUE(row->TryFindEmptyArea(opened));
    EXPECT_EQ(opened, Bay(1)) << "a bay freed by its leaving bus is first in row order again";
}

TEST_F(BayRowTest, OnlyALockedAdsBayAnswersATapWithARewardedVideo) {
    AddCamera();
    Build();
    // The video is requested but earns nothing, which separates asking for a video from opening
    // the bay.
    seams.rewardEarned = false;
    Tap(Bay(4));
    ASSERT_EQ(seams.videoRequests.size(), 1u);
    EXPECT_EQ(seams.videoRequests[0], RewardPoint::place_area);
    EXPECT_TRUE(Bay(4)->Islock()) << "a skipped video leaves the bay locked";

    seams.rewardEarned = true;
    Tap(Bay(4));
    EXPECT_FALSE(Bay(4)->Islock());
    EXPECT_EQ(seams.gameData.UserInfoPrefs.countUnlockSlot, 1);
    EXPECT_EQ(PlayedSounds().back(), "UnlockSlot");

    Tap(Bay(4));  // now open
    Tap(Bay(0));  // Normal
    seams.gameData.GamePackagePrefs.vipSlotPackUnlocked = true;
    // Opens bay 6 and makes it visible; the tap that follows then lands on an open VIP slot bay.
    row->OnVipUnlock();
    Tap(Bay(6));  // VipIAP
    // Two requests are the two taps on bay 4 while it was locked. The three later taps, on an open
    // Ads bay, a Normal bay and the VIP slot bay, add none.
    EXPECT_EQ(seams.videoRequests.size(), 2u);
}

TEST_F(BayRowTest, TheVipBoostersBayIsNeverOfferedAndHidesAgainWhenItsBusLeaves) {
    Build();
    PlaceArea* vip = row->adsVipArea;
    ASSERT_NE(vip, nullptr);
    EXPECT_FALSE(vip->node()->ActiveSelf());
    EXPECT_TRUE(vip->Islock());

    vip->node()->SetActive(true);
    // The bay takes a bus although it is locked, because the lock only keeps it out of the row's
    // search. ClearPlace then has to hide it and leave it locked.
    vip->CarStartComing(MakeBareCar(2, 6));
    vip->ClearPlace();
    EXPECT_FALSE(vip->HasPlacedCar());
    EXPECT_TRUE(vip->Islock());
    EXPECT_FALSE(vip->node()->ActiveSelf());
}

TEST_F(BayRowTest, ANullEntryIsReportedAndFindsNothing) {
    Build();
    // The null stands first, with four free bays behind it. The search gives up at the null
    // instead of stepping over it, and the 8 looked for in the log is the seven bays plus this
    // entry.
    row->placeAreas.insert(row->placeAreas.begin(), nullptr);
    Engine::Log::Capture log;
    PlaceArea* found = Bay(1);
    EXPECT_FALSE(row->TryFindEmptyArea(found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(log.Contains("null item"));
    EXPECT_TRUE(log.Contains("8"));
}

TEST_F(BayRowTest, ColourTestCountsSeatedPassengersOnly) {
    Build();
    struct Case {
        int busColor, seats, promised, seated, asked;
        bool expected;
    };
    const Case cases[] = {
        {3, 4, 4, 3, 3, true},   // every seat promised, one still free to sit in
        {3, 4, 4, 4, 3, false},  // full
        {3, 4, 0, 0, 5, false},  // other colour
    };
    for (const Case& c : cases) {
        Car* car = MakeBareCar(c.busColor, c.seats);
        // The two counts differ while passengers are walking: this one rises when a seat is
        // promised, the next when somebody sits. With 4 promised and 3 seated in a four-seater the
        // colour test still says yes.
        car->placedPersonIndex = c.promised;
        car->SeatedStickmanNumber = c.seated;
        Bay(0)->CarStartComing(car);
        EXPECT_EQ(row->CanPlaceColor(c.asked), c.expected) << "promised " << c.promised << ", seated " << c.seated;
        // Frees the bay again so that the next case can park its own bus there.
        Bay(0)->ClearPlace();
    }
    // The colour matches and the bus is empty, so the lock is the only reason left for the answer
    // to be no.
    Bay(4)->CarStartComing(MakeBareCar(7, 4));
    EXPECT_FALSE(row->CanPlaceColor(7)) << "a locked bay's bus does not count";
}

TEST_F(BayRowTest, AFullRowPulsesTheFirstLockedAdsBayOnly) {
    Build();
    Car::OnClickFullSlot.Dispatch();
    EXPECT_TRUE(Engine::Tween::IsTweening(Bay(4)->node()));
    EXPECT_FALSE(Engine::Tween::IsTweening(Bay(5)->node()));
    Step(30);
    EXPECT_FALSE(Engine::Tween::IsTweening(Bay(4)->node()));
    EXPECT_FLOAT_EQ(Bay(4)->node()->localScale.x, 1.0f) << "out to 1.1 and back";

    // With both Ads bays open there is nothing left to advertise, and the locked VIP slot bay must
    // not pulse in their place.
    Bay(4)->Unlock();
    Bay(5)->Unlock();
    Car::OnClickFullSlot.Dispatch();
    for (PlaceArea* bay : row->placeAreas) EXPECT_FALSE(Engine::Tween::IsTweening(bay->node()));
}

TEST_F(BayRowTest, TheVipSlotBayFollowsThePackAndOpensWhenItIsBought) {
    Build();
    PlaceArea* vipSlot = row->IapVipArea;
    ASSERT_EQ(vipSlot, Bay(6));
    EXPECT_TRUE(vipSlot->Islock());
    EXPECT_FALSE(vipSlot->node()->ActiveSelf());

    // The event alone opens the bay; the pack flag in the player data is not set here. The count
    // then goes from 4 to 5.
    Corvan::Framework::Server::Get<OnVipSlotChanged>().Dispatch();
    EXPECT_FALSE(vipSlot->Islock());
    EXPECT_TRUE(vipSlot->node()->ActiveSelf());
    EXPECT_EQ(PlayedSounds().back(), "UnlockSlotVip");
    EXPECT_EQ(row->GetEmptyCount(), 5);
}

TEST_F(BayRowTest, AnOwnedVipSlotPackOpensItsBayAtStart) {
    // Has to come before Build, since the row reads the pack when it starts and no event follows
    // here.
    seams.gameData.GamePackagePrefs.vipSlotPackUnlocked = true;
    Build();
    EXPECT_FALSE(row->IapVipArea->Islock());
    EXPECT_TRUE(row->IapVipArea->node()->ActiveSelf());
    EXPECT_EQ(row->GetEmptyCount(), 5);
}

TEST_F(BayRowTest, TheTutorialHidesAdsBaysForTheLevelAndLiftsTheOthers) {
    Build();
    row->ActiveForTutorial();
    EXPECT_FALSE(Bay(4)->node()->ActiveSelf());
    EXPECT_FALSE(Bay(5)->node()->ActiveSelf());
    EXPECT_EQ(Bay(0)->node()->GetChild(0)->layer, Layers::BoosterVfx);
    EXPECT_EQ(Bay(0)->node()->layer, Layers::BoxButton) << "the tap target keeps its layer";
    // Only the layers are put back. The Ads bays stay hidden, so a level that ran the tutorial
    // ends without them.
    row->HideTutorial();
    EXPECT_EQ(Bay(0)->node()->GetChild(0)->layer, Layers::Default);
    EXPECT_FALSE(Bay(4)->node()->ActiveSelf());
}

}  // namespace
