// The shipped levels: built from the layouts, sound, and winnable by a plain line of play.
#include <algorithm>
#include <deque>

#include <gtest/gtest.h>

#include "board/level/BusType.h"
#include "board/level/LevelController.h"
#include "board/level/LevelJson.h"
#include "board/level/LevelListSo.h"
#include "board/level/LevelValidation.h"
#include "board/level/LotGeometry.h"
#include "board/level/SaveLoadUtility.h"
#include "board/level/tool/LevelTool.h"
#include "platform/core/Assets.h"

namespace {

// Levels 1 to 7 are made by hand; the generated campaign follows.
constexpr size_t HandMade = 7;

std::vector<Level> ShippedLevels() {
    auto list = LevelListSo::Load(LevelListSo::ShippedPath());
    EXPECT_TRUE(list) << list.error;
    std::vector<Level> levels;
    if (!list) return levels;
    EXPECT_TRUE(list->useQT) << "the shipped list is enciphered";
    for (const LevelWapper& wrapper : list->WapperList) {
        auto level = SaveLoadUtility::DecodeLevel(wrapper.level, list->useQT);
        EXPECT_TRUE(level) << level.error;
        if (level) levels.push_back(*level);
    }
    return levels;
}

// A released garage bus stops with its centre this far in front of the garage's centre.
constexpr float GarageExitDistance = 2.6f;

Footprint ReleaseSpot(const Footprint& garage, int busType) {
    return LotGeometry::BusFootprint(busType, garage.centre + garage.forward * GarageExitDistance, garage.forward);
}

// The lot as a player meets it, reduced to what decides a win: buses standing with their footprints,
// garages with their queues, buses in the bays with free seats, and the passenger line.
struct Board {
    struct Standing { Footprint footprint; int type; int color; int garage; };
    struct Garage { Footprint footprint; std::deque<std::pair<int, int>> queue; bool released = false; };
    struct Parked { int color; int seatsLeft; };
    std::vector<Standing> standing;
    std::vector<Garage> garages;
    std::vector<Parked> parked;
    size_t next = 0;  // the head of the passenger line

    explicit Board(const Level& level) {
        for (const CarSaveData& entry : level.VD) {
            const Footprint f = *LotGeometry::FootprintOf(entry);
            if (!entry.g) {
                standing.push_back({f, entry.t[0], entry.c[0], -1});
                continue;
            }
            Garage garage{f, {}};
            for (size_t i = 0; i < entry.t.size(); ++i) garage.queue.emplace_back(entry.t[i], entry.c[i]);
            garages.push_back(std::move(garage));
        }
        Release();
    }

    // A garage lets its next bus out once its last one has left and the spot is free.
    void Release() {
        for (size_t g = 0; g < garages.size(); ++g) {
            Garage& garage = garages[g];
            if (garage.released || garage.queue.empty()) continue;
            const auto [type, color] = garage.queue.front();
            const Footprint spot = ReleaseSpot(garage.footprint, type);
            const bool free = LotGeometry::InsideLot(spot) && std::all_of(standing.begin(), standing.end(), [&](const Standing& s) {
                                  return LotGeometry::Gap(spot, s.footprint) > 0.0f;
                              });
            if (!free) continue;
            standing.push_back({spot, type, color, static_cast<int>(g)});
            garage.queue.pop_front();
            garage.released = true;
        }
    }

    bool CanLeave(size_t bus) const {
        std::vector<Footprint> others;
        for (size_t i = 0; i < standing.size(); ++i)
            if (i != bus) others.push_back(standing[i].footprint);
        for (const Garage& g : garages) others.push_back(g.footprint);
        return LotGeometry::WayOutIsClear(standing[bus].footprint, others);
    }

    void Tap(size_t bus) {
        parked.push_back({standing[bus].color, SeatsOfType(standing[bus].type)});
        if (standing[bus].garage >= 0) garages[static_cast<size_t>(standing[bus].garage)].released = false;
        standing.erase(standing.begin() + static_cast<std::ptrdiff_t>(bus));
        Release();
    }

    // Seats passengers while a bay holds a bus of the head's colour.
    void SeatPassengers(const std::vector<int>& line) {
        while (next < line.size()) {
            auto seat = std::find_if(parked.begin(), parked.end(), [&](const Parked& p) { return p.color == line[next]; });
            if (seat == parked.end()) return;
            if (--seat->seatsLeft == 0) parked.erase(seat);
            ++next;
        }
    }
};

// Whether some order of taps seats everyone with `bays` bays, tapping only buses of the head
// passenger's colour when the head has no bus to board.
bool CanWin(Board board, const std::vector<int>& line, size_t bays, int& budget) {
    board.SeatPassengers(line);
    if (board.next == line.size()) return true;
    if (board.parked.size() >= bays || --budget < 0) return false;
    for (size_t bus = 0; bus < board.standing.size(); ++bus) {
        if (board.standing[bus].color != line[board.next] || !board.CanLeave(bus)) continue;
        Board after = board;
        after.Tap(bus);
        if (CanWin(after, line, bays, budget)) return true;
    }
    return false;
}

TEST(ShippedLevels, AreTheBakedLayoutsInNameOrder) {
    std::vector<std::filesystem::path> layouts;
    for (const auto& item : std::filesystem::directory_iterator(Engine::Assets::Path("Layouts")))
        if (item.path().extension() == ".json") layouts.push_back(item.path());
    std::sort(layouts.begin(), layouts.end(), LevelTool::NameOrder);
    const std::vector<Level> levels = ShippedLevels();
    ASSERT_EQ(levels.size(), layouts.size()) << "pack the layouts again (docs/levels.md)";
    for (size_t i = 0; i < layouts.size(); ++i) {
        auto controller = LevelController::Load(layouts[i]);
        ASSERT_TRUE(controller) << layouts[i] << ": " << controller.error;
        auto baked = controller->BakeLevel();
        ASSERT_TRUE(baked) << layouts[i] << ": " << baked.error;
        EXPECT_EQ(ToText(*baked), ToText(levels[i])) << layouts[i] << " differs from level " << i + 1 << ": pack again";
    }
}

TEST(ShippedLevels, AreSoundAndGrowFromASmallFirstLevel) {
    const std::vector<Level> levels = ShippedLevels();
    ASSERT_GE(levels.size(), HandMade);
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::vector<std::string> problems = FindLevelProblems(levels[i]);
        EXPECT_TRUE(problems.empty()) << "level " << i + 1 << ": " << problems.front();
    }
    EXPECT_GE(levels[0].VD.size(), 2u);
    EXPECT_LE(levels[0].VD.size(), 4u);
    EXPECT_TRUE(std::none_of(levels[0].VD.begin(), levels[0].VD.end(), [](const CarSaveData& e) { return e.g; }));
    // The garage lesson runs on the fifth level.
    EXPECT_TRUE(std::any_of(levels[4].VD.begin(), levels[4].VD.end(), [](const CarSaveData& e) { return e.g; }));
    // The hand-made levels grow steadily; the campaign after them rises in a saw-tooth to a full lot.
    for (size_t i = 1; i < HandMade; ++i) EXPECT_GE(levels[i].pc.size(), levels[i - 1].pc.size()) << i + 1;
    const auto buses = [](const Level& level) {
        size_t n = 0;
        for (const CarSaveData& entry : level.VD) n += entry.t.size();
        return n;
    };
    EXPECT_EQ(buses(levels.back()), 60u);
}

// The hand-made levels only: the generated ones are made to need taps ahead of the line, and the
// solver's proof (tests/board/solver) covers every level with the board's own bays.
TEST(ShippedLevels, CanBeWonWithThreeBays) {
    const std::vector<Level> levels = ShippedLevels();
    for (size_t i = 0; i < std::min(levels.size(), HandMade); ++i) {
        int budget = 100000;
        EXPECT_TRUE(CanWin(Board(levels[i]), levels[i].pc, 3, budget)) << "level " << i + 1;
    }
}

// The first level's tutorial teaches the buses from the last entry to the first, each once the
// previous one has gone: each must then be free, and the head of the line must be its colour.
TEST(ShippedLevels, TheFirstLevelCanBeTaughtBusByBus) {
    const std::vector<Level> levels = ShippedLevels();
    ASSERT_FALSE(levels.empty());
    const Level& first = levels[0];
    std::vector<Footprint> standing;
    for (const CarSaveData& entry : first.VD) standing.push_back(*LotGeometry::FootprintOf(entry));
    size_t head = 0;
    for (size_t taught = first.VD.size(); taught-- > 0;) {
        standing.pop_back();
        EXPECT_TRUE(LotGeometry::WayOutIsClear(*LotGeometry::FootprintOf(first.VD[taught]), standing)) << taught;
        ASSERT_LT(head, first.pc.size());
        EXPECT_EQ(first.pc[head], first.VD[taught].c[0]) << taught;
        head += static_cast<size_t>(SeatsOfType(first.VD[taught].t[0]));
    }
}

}  // namespace
