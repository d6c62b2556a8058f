// The passengers' reaction bubbles on a real board: the timing of the loop, one bubble of each kind at a
// time, quiet turns when nobody can react, and the seated list as buses fill and leave.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/BusType.h"
#include "board/pool/PoolManager.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/emoji/EmojiBubblePrefab.h"
#include "passengers/emoji/EmojiManager.h"
#include "passengers/queue/Stickman.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/scene/Node.h"
#include "support/BoardHarness.h"

namespace {

constexpr int Four = static_cast<int>(BusType::FourSeater);
constexpr int Ten = static_cast<int>(BusType::TenSeater);
constexpr int AnyLevel = 2;  // past the tutorial's level
constexpr double FrameSlack = 2.5 / 60.0;

struct Show {
    const char* kind;
    double at;  // seconds after the scene's reaction loop started
};

class EmojiReactionTest : public BoardHarness {
protected:
    EmojiManager& Emoji() const { return *EmojiManager::Instance(); }

    // Notes every bubble of the board's manager that comes up, with its time from the manager's first
    // frame; a new board starts the notes again.
    void AfterFrame() override {
        BoardHarness::AfterFrame();
        EmojiManager* emoji = EmojiManager::Instance();
        if (!emoji) return;
        if (emoji != manager.Get()) {
            manager = emoji;
            started = world.time.time;
            shows.clear();
            showing.clear();
        }
        for (const auto& [kind, bubbles] : {std::pair{"happy", &emoji->happyEmojis}, std::pair{"sad", &emoji->sadEmojis}})
            for (const Engine::Node* bubble : *bubbles) {
                const bool known = std::find(showing.begin(), showing.end(), bubble) != showing.end();
                if (bubble->ActiveSelf() && !known) {
                    shows.push_back({kind, world.time.time - started});
                    showing.push_back(bubble);
                } else if (!bubble->ActiveSelf()) {
                    std::erase(showing, bubble);
                }
            }
    }

    static std::vector<const Engine::Node*> Visible(const std::vector<Engine::Node*>& bubbles) {
        std::vector<const Engine::Node*> up;
        for (const Engine::Node* bubble : bubbles)
            if (bubble->ActiveSelf()) up.push_back(bubble);
        return up;
    }

    Engine::Handle<EmojiManager> manager;  // a handle: the next board's manager may take the same address
    double started = 0;
    std::vector<Show> shows;
    std::vector<const Engine::Node*> showing;
};

// A ten-seater takes the two passengers of its colour and stays; the rest of the line waits behind a
// head of a colour no bus in a bay takes.
Level WaitingAndSeated() {
    return MakeLevel({BusEntry(Ten, 1, -3, 0), BusEntry(Four, 2, 3, -6)}, {1, 1, 2, 2, 2, 2, 2});
}

TEST_F(EmojiReactionTest, FirstSadAtSixSecondsThenHappyAndSadTakeTurnsEveryThreeSeconds) {
    Boot(WaitingAndSeated(), AnyLevel);
    TapBus(0);
    Step(60 * 19);
    ASSERT_GE(shows.size(), 5u);
    const std::vector<Show> expected{{"sad", 6}, {"happy", 9}, {"sad", 12}, {"happy", 15}, {"sad", 18}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(shows[i].kind, expected[i].kind);
        EXPECT_NEAR(shows[i].at, expected[i].at, FrameSlack);
    }
    const std::size_t shown = shows.size();
    Emoji().StopEmoij();
    Step(60 * 7);
    EXPECT_EQ(shows.size(), shown) << "a stopped loop shows nothing more";
}

TEST_F(EmojiReactionTest, TheSadBubbleStandsOverAWaitingPassengerAndTheHappyOneOverASeatedOne) {
    Boot(WaitingAndSeated(), AnyLevel);
    TapBus(0);
    ASSERT_TRUE(StepUntil([this] { return !Visible(Emoji().sadEmojis).empty(); }, 60 * 7));
    const glm::vec3 sad = Visible(Emoji().sadEmojis)[0]->Position();
    const auto& line = Line().stickmans;
    EXPECT_TRUE(std::any_of(line.begin(), line.end(), [&](const Stickman* s) {
        return glm::distance(s->emojiPoint->Position(), sad) < 1e-3f;
    })) << "at the anchor of a passenger in the line";
    ASSERT_TRUE(StepUntil([this] { return !Visible(Emoji().happyEmojis).empty(); }, 60 * 4));
    const glm::vec3 happy = Visible(Emoji().happyEmojis)[0]->Position();
    const auto& seated = Emoji().inCarStickmans;
    EXPECT_TRUE(std::any_of(seated.begin(), seated.end(), [&](const Stickman* s) {
        return glm::distance(s->emojiPointOnCar->Position(), happy) < 1e-3f;
    })) << "at the seated anchor of a passenger in the bus";
    Step(static_cast<int>(60 * EmojiBubblePrefab::ShownSeconds) + 2);
    EXPECT_TRUE(Visible(Emoji().happyEmojis).empty()) << "a bubble hides itself after its time";
}

TEST_F(EmojiReactionTest, ANewBubbleOfAKindMovesItAndTakesNoNumberFromTheBoard) {
    Boot(WaitingAndSeated(), AnyLevel);
    const auto drawsBefore = world.random.Draws();
    for (float x : {-4.0f, 0.0f, 5.0f, 2.0f, -1.0f, 3.0f}) {
        SCOPED_TRACE(x);
        Emoji().ShowSad({x, 1, 11});
        Emoji().ShowHappy({x, 1, 8});
        Step();
        for (const auto* bubbles : {&Emoji().sadEmojis, &Emoji().happyEmojis}) {
            const auto up = Visible(*bubbles);
            ASSERT_EQ(up.size(), 1u) << "one of each kind";
            EXPECT_FLOAT_EQ(up[0]->Position().x, x);
        }
    }
    EXPECT_EQ(world.random.Draws(), drawsBefore) << "the reactions have a generator of their own";
}

TEST_F(EmojiReactionTest, ATurnWithNobodyToReactPassesWithoutABubble) {
    struct Case {
        const char* name;
        Level level;
        bool tap;
        const char* onlyKind;
    };
    const std::vector<Case> cases{
        {"nobody seated", WaitingAndSeated(), false, "sad"},
        // The ten-seater takes the whole line, which is then empty.
        {"empty line", MakeLevel({BusEntry(Ten, 1, 0, 0)}, {1, 1, 1}), true, "happy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(c.level, AnyLevel);
        if (c.tap) TapBus(0);
        Step(60 * 13);
        ASSERT_FALSE(shows.empty());
        for (const Show& show : shows) EXPECT_STREQ(show.kind, c.onlyKind) << "at " << show.at;
        EXPECT_NEAR(shows[0].at, std::string(c.onlyKind) == "sad" ? 6 : 9, FrameSlack);
    }
}

TEST_F(EmojiReactionTest, SeatedPassengersAreListedInSeatingOrderUntilTheirBusLeaves) {
    Boot(MakeLevel({BusEntry(Ten, 2, -3, 0), BusEntry(Four, 1, 3, 0)}, {2, 2, 1, 1, 1, 1, 2}), AnyLevel);
    TapBus(0);
    TapBus(1);
    Car& ten = Bus(0);
    Car& four = Bus(1);
    ASSERT_TRUE(StepUntil([&] { return four.SeatedStickmanNumber == 3; }, 1200));
    std::vector<Stickman*> seatingOrder = ten.stickmans;
    seatingOrder.insert(seatingOrder.end(), four.stickmans.begin(), four.stickmans.end());
    EXPECT_EQ(Emoji().inCarStickmans, seatingOrder);
    // The last seat sends the four-seater off: as it leaves its bay its passengers leave the list.
    const auto& parked = Row().placedCars;
    ASSERT_TRUE(StepUntil([&] { return std::find(parked.begin(), parked.end(), &four) == parked.end(); }, 600));
    EXPECT_EQ(Emoji().inCarStickmans, ten.stickmans);
    ASSERT_TRUE(StepUntil([&] { return ten.SeatedStickmanNumber == 3; }, 600));
    EXPECT_EQ(Emoji().inCarStickmans, ten.stickmans);

    // The level walk-through lays the next level out on the same board: the seated went back to the pool.
    PoolManager::Instance()->ResetAllPool();
    Board().LoadLevel(*Board().currentLevel);
    EXPECT_TRUE(Emoji().inCarStickmans.empty());
}

}  // namespace
