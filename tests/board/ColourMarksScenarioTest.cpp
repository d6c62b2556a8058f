// Colour-blind marks on a real board: with the player's setting on, every bus, garage and passenger
// lies under the symbol of its colour, the garage's follows its next bus; off, none shows.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/BusType.h"
#include "board/scene/ColourMarks.h"
#include "passengers/garage/Gara.h"
#include "passengers/queue/Stickman.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "playerdata/data/DataManager.h"
#include "support/BoardHarness.h"

namespace {

constexpr int Four = static_cast<int>(BusType::FourSeater);
constexpr int Six = static_cast<int>(BusType::SixSeater);
constexpr int Ten = static_cast<int>(BusType::TenSeater);
constexpr int AnyLevel = 2;  // past the tutorials

struct Marked {
    std::string what;
    int colour;
    const Engine::MeshRenderer* mark;
};

bool Shows(const Engine::MeshRenderer* mark) { return mark && mark->node()->ActiveInHierarchy() && mark->mesh; }

bool SameOutline(const Engine::MeshData& a, const Engine::MeshData& b) {
    return std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(),
                      [](const Engine::MeshVertex& u, const Engine::MeshVertex& v) { return u.position == v.position; });
}

class ColourMarksScenario : public BoardHarness {
protected:
    // Four buses of four colours and sizes on the lot, a garage holding two more colours, and their
    // passengers in the line.
    void BootMixedLevel(bool marksOn) {
        DataManager::Instance()->GameSettingPrefs().colourMarks = marksOn;
        Boot(MakeLevel({BusEntry(Four, 0, -5, -6), BusEntry(Four, 1, -3, -6), BusEntry(Six, 2, -1, -6),
                        BusEntry(Ten, 3, 1, -6), GarageEntry({Four, Four}, {4, 5}, 4.5f, -8)},
                       {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3}),
             AnyLevel);
        ASSERT_TRUE(StepUntil([this] { return Line().initedComplete; }, 240));
    }
    Gara& Garage() const { return *Board().levelParent->GetComponentInChildren<Gara>(); }

    std::vector<Marked> Marks() const {
        std::vector<Marked> marks;
        for (const Car* car : Board().lstCar) marks.push_back({"bus", car->colorIndex, car->colourMark});
        if (const Car* next = Garage().insideCar) marks.push_back({"garage", next->colorIndex, Garage().colourMark});
        for (const Stickman* stickman : Line().stickmans)
            marks.push_back({"passenger", stickman->colorIndex, stickman->colourMark});
        return marks;
    }
};

TEST_F(ColourMarksScenario, WithTheSettingOnEveryBusGarageAndPassengerShowsItsColoursOwnSymbol) {
    BootMixedLevel(true);
    const std::vector<Marked> marks = Marks();
    // The lot's four buses, and the garage's first once it has come out.
    ASSERT_GE(std::count_if(marks.begin(), marks.end(), [](const Marked& m) { return m.what == "bus"; }), 4);
    ASSERT_GE(marks.size(), 4u + 1u + 6u);
    for (const Marked& m : marks) {
        ASSERT_TRUE(Shows(m.mark)) << m.what << " of colour " << m.colour << " has no mark";
        EXPECT_EQ(m.mark->mesh, ColourMarks::Symbol(m.colour)) << m.what << " of colour " << m.colour;
    }
    // Two colours never share a symbol: no two outlines are the same, whatever mesh carries them.
    for (const Marked& a : marks)
        for (const Marked& b : marks)
            if (a.colour != b.colour) {
                ASSERT_FALSE(SameOutline(*a.mark->mesh, *b.mark->mesh)) << a.what << " " << a.colour << " and " << b.what << " "
                                                                        << b.colour << " look alike";
            }

    // The garage's mark follows the next bus inside once the first drives out.
    Gara& garage = Garage();
    ASSERT_TRUE(StepUntil([&] { return garage.activeCar && !garage.isSpawingNewCar; }, 240));
    ASSERT_NE(garage.insideCar, nullptr);
    EXPECT_EQ(garage.insideCar->colorIndex, 5);
    EXPECT_EQ(garage.colourMark->mesh, ColourMarks::Symbol(5));
    EXPECT_TRUE(Shows(garage.activeCar->colourMark)) << "the released bus keeps its mark";
}

TEST_F(ColourMarksScenario, WithTheSettingOffNothingShowsAMark) {
    BootMixedLevel(false);
    for (const Marked& m : Marks()) EXPECT_FALSE(Shows(m.mark)) << m.what << " of colour " << m.colour;
}

TEST(ColourMarkSymbols, EveryColourIndexHasAnOutlineOfItsOwnAndOthersFallBackToTheFirst) {
    for (int a = 0; a < ColourMarks::Count; ++a)
        for (int b = a + 1; b < ColourMarks::Count; ++b)
            EXPECT_FALSE(SameOutline(*ColourMarks::Symbol(a), *ColourMarks::Symbol(b))) << a << " and " << b;
    EXPECT_EQ(ColourMarks::Symbol(-1), ColourMarks::Symbol(0));
    EXPECT_EQ(ColourMarks::Symbol(ColourMarks::Count), ColourMarks::Symbol(0));
}

}  // namespace
