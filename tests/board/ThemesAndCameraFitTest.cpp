// The board's dressing: the scenery per level from the theme table, the camera fitted to every screen
// shape from 3:4 to 9:21 (refitted on resize and banner change), billboards, the safe-area fillers and
// the colour of a bus outside the palette.
#include <array>

#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/scene/BoardContext.h"
#include "board/scene/BoardGeometry.h"
#include "board/scene/CameraFielOfViewUtls.h"
#include "board/scene/LookAtCamera3D.h"
#include "board/scene/SafeAreaController.h"
#include "board/scene/ThemeManager.h"
#include "passengers/PassengerLayout.h"
#include "passengers/bays/PlaceArea.h"
#include "platform/core/Log.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"
#include "tables/DataConnector.h"
#include "support/BoardHarness.h"

namespace {

using namespace BoardGeometry;

class Dressing : public BoardHarness {
protected:
    Engine::Camera& MainCamera() const { return *Engine::Camera::main(); }
    CameraFielOfViewUtls& Fit() const { return *MainCamera().node()->GetComponent<CameraFielOfViewUtls>(); }

    // Whether the box of `half` extents around `center` (y from 0 to `height`) shows whole on screen.
    bool InView(glm::vec3 center, glm::vec2 half, float height) const {
        // Tries the eight corners of the box. A view volume is convex, so when each corner is
        // inside it the whole box is. Points exactly on the screen's edge count as visible.
        for (float dx : {-half.x, half.x})
            for (float dz : {-half.y, half.y})
                for (float y : {0.0f, height}) {
                    const glm::vec3 p = MainCamera().WorldToScreenPoint(center + glm::vec3(dx, y, dz));
                    // Depth is tested along with the edges because a point behind the camera can
                    // still project to coordinates within the screen.
                    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > world.screen.width || p.y > world.screen.height)
                        return false;
                }
        return true;
    }
};

// A screen shape in pixels with the field of view that the fit must choose for it; `name` only
// labels failures.
struct ScreenCase {
    const char* name;
    int width, height;
    float fieldOfView;
};

TEST_F(Dressing, EveryBusBayAndTheLineAreInViewOnEveryScreenShape) {
    const ScreenCase cases[] = {
        {"9:21", 1080, 2520, FieldOfView9By21},  {"9:19.5", 1080, 2340, 31.0f}, {"1080x2400", 1080, 2400, 31.0f},
        {"9:16", 1080, 1920, FieldOfView9By16},  {"1:2", 1080, 2160, FieldOfView1By2},
        {"3:4", 1200, 1600, FieldOfView3By4},    {"2:3", 1000, 1500, FieldOfViewDefault},
    };
    for (const ScreenCase& screen : cases) {
        for (int level : {1, 5, 7}) {
            SCOPED_TRACE(std::string(screen.name) + " level " + std::to_string(level));
            // The size must be set before the board starts, because the field of view is read
            // straight after the boot with no further step.
            world.screen = {screen.width, screen.height};
            BootShipped(level);
            EXPECT_FLOAT_EQ(MainCamera().fieldOfView, screen.fieldOfView);
            for (const Car* bus : Board().lstCar) {
                // Half the length is used along both x and z, so the tested square holds the bus
                // whether it faces along one axis or the other.
                const float half = BusLength[static_cast<size_t>(bus->typeIndex)] / 2;
                EXPECT_TRUE(InView(bus->node()->Position(), {half, half}, BusHeight)) << "bus at z " << bus->node()->Position().z;
            }
            // Each bay is tested with a bus-high box, so a bus parked there would show up to its
            // roof and not just at its wheels.
            for (int bay = 0; bay < PassengerLayout::BayCount; ++bay)
                EXPECT_TRUE(InView(Bay(bay).node()->Position(), {0.8f, BusLength[2] / 2}, BusHeight)) << "bay " << bay;
            // The highest line spot index stands for the tail of the queue; the box is 0.6 units
            // square and one unit high.
            EXPECT_TRUE(InView(PassengerLayout::LineSpot(PassengerLayout::LineSpots - 1), {0.3f, 0.3f}, 1.0f));
            // The road is tested as a flat rectangle: centred midway between its z limits, with
            // half their distance as the extent and no height.
            EXPECT_TRUE(InView({0.0f, 0.0f, (RoadMinZ + RoadMaxZ) / 2}, {RoadMaxX, (RoadMaxZ - RoadMinZ) / 2}, 0.0f));
        }
    }
}

TEST_F(Dressing, SceneryShowsRoundTheBoardAndHidesNoPartOfIt) {
    // The board on the ground, from the road's outer kerbs up to the line's tail: in a quad on screen.
    constexpr float OuterX = RoadMaxX + RoadOffset + 0.25f;
    // The corners run round the quad in order, near left, near right, far right, far left. The
    // sign test in `overBoard` depends on this direction: reversed, it would find no point over
    // the board and the check would pass whatever the scenery covers.
    const std::array<glm::vec2, 4> board{glm::vec2{-OuterX, RoadMinZ - RoadOffset - 0.25f},
                                         glm::vec2{OuterX, RoadMinZ - RoadOffset - 0.25f}, glm::vec2{OuterX, 15.8f},
                                         glm::vec2{-OuterX, 15.8f}};
    // Tells whether a world point is drawn over the board. Both are compared on screen, since a
    // tall piece standing beside the board can still hide part of it from the camera.
    const auto overBoard = [&](glm::vec3 point) {
        const auto screen = [&](glm::vec3 p) { return glm::vec2(MainCamera().WorldToScreenPoint(p)); };
        const glm::vec2 seen = screen(point);
        for (size_t i = 0; i < board.size(); ++i) {
            const glm::vec2 a = screen({board[i].x, 0, board[i].y});
            const glm::vec2 b = screen({board[(i + 1) % board.size()].x, 0, board[(i + 1) % board.size()].y});
            // The cross product tells on which side of the edge from a to b the point lies. For an
            // edge from (0,0) to (10,0), the point (5,3) gives 10 * 3 = 30 and is inside, while
            // (5,-3) gives -30 and is outside. One negative edge is enough to rule the point out;
            // zero, on the edge, counts as over the board.
            if ((b.x - a.x) * (seen.y - a.y) - (b.y - a.y) * (seen.x - a.x) < 0) return false;
        }
        return true;
    };
    for (const ScreenCase& screen : {ScreenCase{"540x960", 540, 960, FieldOfView9By16}, ScreenCase{"1080x2400", 1080, 2400, 31.0f}}) {
        world.screen = {screen.width, screen.height};
        BootShipped(1);
        for (ThemeType type : {ThemeType::Paris, ThemeType::Boat, ThemeType::Market}) {
            SCOPED_TRACE(std::string(screen.name) + " theme " + std::to_string(static_cast<int>(type)));
            // Themes are switched on the board already laid out, so the three are measured under
            // the same camera for each screen shape.
            Board().themeManager->ActiveTheme(type);
            std::vector<Engine::MeshRenderer*> pieces;
            Board().themeManager->node()->GetComponentsInChildren(pieces);
            int inView = 0;
            for (const Engine::MeshRenderer* piece : pieces) {
                ASSERT_NE(piece->mesh, nullptr) << piece->node()->name;
                const Engine::MeshBounds bounds = Engine::BoundsOf(*piece->mesh);
                // Applied from right to left: the mesh is scaled by the piece's size, shifted by
                // its offset, then placed by its node. With size 2 and offset 1, a mesh x of 0.5
                // becomes 2 * 0.5 + 1 = 2 in the node's space.
                const glm::mat4 toWorld = glm::scale(glm::translate(piece->node()->LocalToWorldMatrix(), piece->offset), piece->size);
                for (float x : {bounds.min.x, bounds.max.x})
                    for (float y : {bounds.min.y, bounds.max.y})
                        for (float z : {bounds.min.z, bounds.max.z}) {
                            const glm::vec3 corner(toWorld * glm::vec4(x, y, z, 1));
                            ASSERT_FALSE(overBoard(corner)) << piece->node()->name << " covers the board at " << corner.x << ", "
                                                            << corner.y << ", " << corner.z;
                        }
                // With zero extents and height InView tests a single point, so a piece counts as
                // on screen when the centre of its bounds is.
                inView += InView(glm::vec3(toWorld * glm::vec4((bounds.min + bounds.max) / 2.0f, 1)), {0, 0}, 0) ? 1 : 0;
            }
            // The corner check alone would be satisfied by scenery placed far out of sight, so at
            // least four pieces must have their centre in view.
            EXPECT_GE(inView, 4) << "too little of the scenery is on screen";
        }
    }
}

TEST_F(Dressing, TheFitFollowsAResizeAndSkipsAZeroSizeWindow) {
    world.screen = {1080, 1920};
    BootShipped(1);
    ASSERT_FLOAT_EQ(MainCamera().fieldOfView, FieldOfView9By16);
    world.screen = {1080, 2400};
    // The fit reacts to a new size during a frame, so a step is needed between each change and its
    // check.
    Step();
    EXPECT_FLOAT_EQ(MainCamera().fieldOfView, 31.0f);
    // A window of 0 by 0 has no aspect ratio to fit, so the last field of view must stay. The next
    // size shows that fitting resumes afterwards.
    world.screen = {0, 0};  // minimised
    Step();
    EXPECT_FLOAT_EQ(MainCamera().fieldOfView, 31.0f);
    world.screen = {1200, 1600};
    Step();
    EXPECT_FLOAT_EQ(MainCamera().fieldOfView, FieldOfView3By4);
}

TEST_F(Dressing, TheBannerWidensThe3By4ViewWhetherItIsSetBeforeOrAfterTheBoardStarts) {
    world.screen = {1200, 1600};
    // The flag is set before the boot here, and the first expectation follows without a step: the
    // fit at start must already include the banner's 2.5 degrees.
    BoardContext::Of(world).hasBanner = true;
    BootShipped(1);
    EXPECT_FLOAT_EQ(MainCamera().fieldOfView, FieldOfView3By4 + 2.5f);

    // From here the screen size stays the same, so only the change of the flag can cause the
    // refit.
    BoardContext::Of(world).hasBanner = false;
    Step();
    EXPECT_FLOAT_EQ(MainCamera().fieldOfView, FieldOfView3By4);
    BoardContext::Of(world).hasBanner = true;  // as the HUD does once its banner shows
    Step();
    EXPECT_FLOAT_EQ(MainCamera().fieldOfView, FieldOfView3By4 + 2.5f);
    // The flag is still true, yet the plain 9:16 value is expected with nothing added.
    world.screen = {1080, 1920};  // the banner counts at 4:3 only
    Step();
    EXPECT_FLOAT_EQ(MainCamera().fieldOfView, FieldOfView9By16);
}

TEST_F(Dressing, EachLevelShowsTheSceneryOfItsTableRow) {
    const DB_Theme& table = DataConnector::Instance()->DB_Theme;
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        BootShipped(level);
        const ThemeManager& scenery = *Board().themeManager;
        // The expected theme is read from the table, so changing a row's scenery does not break
        // this test.
        const ThemeType expected = table.GetModel(level).themeType;
        EXPECT_EQ(scenery.Shown(), expected);
        int shown = 0;
        for (const ThemeItem* item : scenery.items) {
            EXPECT_EQ(item->node()->ActiveSelf(), item->type == expected);
            shown += item->node()->ActiveSelf();
        }
        // The loop alone would accept two items of the same type, or none of the expected one; the
        // count demands exactly one visible item.
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(Dressing, ALevelTheThemeTableLacksShowsParisWithALine) {
    // The table must be emptied before the boot, because the level's scenery is chosen while the
    // board is laid out.
    DataConnector::Instance()->DB_Theme = DB_Theme{};  // as a damaged table file leaves it
    Engine::Log::Capture log;
    BootShipped(3);
    EXPECT_TRUE(log.Contains("Cant Find Item DB_Theme_Model: 3"));
    EXPECT_EQ(Board().themeManager->Shown(), ThemeType::Paris);
}

TEST_F(Dressing, ALaterThemeWithoutSceneryFallsBackToParisWithALine) {
    BootShipped(1);
    Engine::Log::Capture log;
    // A theme with no scenery item is replaced by Paris and logged with its number, 6 for Japan.
    Board().themeManager->ActiveTheme(ThemeType::Japan);
    EXPECT_EQ(Board().themeManager->Shown(), ThemeType::Paris);
    EXPECT_TRUE(log.Contains("No scenery for theme 6"));
    // None is a request for no scenery, not a missing theme, so it hides each item instead of
    // falling back to Paris.
    Board().themeManager->ActiveTheme(ThemeType::None);
    for (const ThemeItem* item : Board().themeManager->items) EXPECT_FALSE(item->node()->ActiveSelf());
}

TEST_F(Dressing, ABillboardFacesTheWayTheCameraFaces) {
    BootShipped(1);
    Engine::Node* sign = Engine::Node::Create("Sign", nullptr);
    // The sign starts turned by one radian, so the match below has to come from the component's
    // work in the step.
    sign->localRotation = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    sign->AddComponent<LookAtCamera3D>();
    Step();
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1;
    // the absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(sign->Rotation(), MainCamera().node()->Rotation())), 1.0f, 1e-5f);
    Engine::Destroy(sign);
}

TEST_F(Dressing, TheSafeAreaFillersCoverTheScreenAboveAndBelowTheInterfacesSafeArea) {
    world.screen = {1000, 2000};
    // The area starts at 100 and is 1700 high, so it ends at 1800 of 2000. The top filler
    // therefore begins at 1800 / 2000 = 0.9 and the bottom one ends at 100 / 2000 = 0.05.
    Engine::UiScreen::Of(world).safeArea = Engine::UiRect{0.0f, 100.0f, 1000.0f, 1700.0f};
    Engine::Node* root = Engine::Node::Create("Fillers", nullptr);
    auto* fillers = root->AddComponent<SafeAreaController>();
    auto* area = Engine::Node::Create("Area", root)->AddComponent<Engine::RectTransform>();
    fillers->rectTop = Engine::Node::Create("Top", root)->AddComponent<Engine::RectTransform>();
    fillers->rectBottom = Engine::Node::Create("Bottom", root)->AddComponent<Engine::RectTransform>();
    fillers->rectArea = area;
    fillers->Refresh();
    EXPECT_EQ(fillers->rectTop->anchorMin, glm::vec2(0.0f, 0.9f));
    EXPECT_EQ(fillers->rectTop->anchorMax, glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(fillers->rectBottom->anchorMin, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(fillers->rectBottom->anchorMax, glm::vec2(1.0f, 0.05f));
    // With no size delta the filler spans exactly the rectangle between its anchors, so the
    // fractions above are its real edges.
    EXPECT_EQ(fillers->rectTop->sizeDelta, glm::vec2(0.0f));
    EXPECT_TRUE(area->fitsSafeArea);
    Engine::Destroy(root);
}

TEST(ColorThemeTest, AColourOutsideThePaletteLogsWrongAndDrawsColourZero) {
    const CarManager manager = CarManager::WithBuiltInThemes();
    // This is a reference into the manager's list, so the manager has to stay alive for the whole
    // test.
    const ColorTheme& theme = manager.themes.front();
    // The indices cover one just past the bus palette, a negative one and one far beyond, which
    // must not be used to index the materials.
    for (int color : {11, -1, 99}) {
        Engine::Log::Capture log;
        EXPECT_EQ(theme.GetCarMaterial(color), theme.carMaterials[0]);
        EXPECT_EQ(theme.GetGaraMaterial(color), theme.GaraMaterials[0]);
        EXPECT_TRUE(log.Contains("Wrong: " + std::to_string(color)));
    }
    Engine::Log::Capture log;
    EXPECT_EQ(theme.GetStickmanMaterial(11), theme.stickmanMaterials[11]);  // a passenger has a twelfth colour
    EXPECT_FALSE(log.Contains("Wrong"));
}

}  // namespace
