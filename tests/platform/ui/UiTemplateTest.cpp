// Interface templates: a good one built whole, bad ones refused with the template, the node path and
// the reason, nothing half-built, and files read once per world.
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiComponentRegistry.h"
#include "WidgetCanvas.h"

namespace {

using UiTemplates = WidgetCanvas;

// A component of a layer above, registered by name.
struct Spinner : Engine::Behaviour {
    // A template that leaves speed out would keep 90, so the 180 expected from GoodTemplate proves
    // that the field was read.
    float speed = 90;
};

// Adds a component type to the current registry by name. A test has to call this before it builds
// GoodTemplate, because a component name the registry does not know makes the whole template fail,
// as the "Sparkle" case shows.
void RegisterSpinner() {
    Engine::UiComponentRegistry::Current().Register("Spinner", [](Engine::Node& node, Engine::UiFields& f) {
        // The component is added first and its own member is handed to the field reader, which
        // writes the template's number into it. The last two arguments are the accepted range, so
        // the template's 180 passes.
        f.Float("speed", node.AddComponent<Spinner>()->speed, 0, 720);
        return std::string();
    });
}

// One template that touches every built-in component under test, plus the registered Spinner.
// Paths inside it, such as "Panel/List/Content", start below the root and leave out the root's
// name, whereas error messages put the root's name in front. The "popup" object is no node field:
// the root may carry it for a caller to read through Extra, but a child may not.
constexpr const char* GoodTemplate = R"({
  "name": "PopupSample", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "components": [{"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}, {"type": "Image", "color": "#00000099"},
                 {"type": "SafeArea"}],
  "popup": {"ignoreMaskClose": false, "bgScale": "Panel"},
  "children": [
    {"name": "Panel", "rect": {"pivot": [0.5, 0], "pos": [0, -100], "size": [800, 1000]}, "scale": [0.5, 0.5], "rotation": 90,
     "components": [{"type": "Image", "color": "#FF8000", "gradient": true, "colorBottom": "#102030FF", "cornerRadius": 24,
                     "borderWidth": 4, "borderColor": "#FFFFFF", "shadowColor": "#00000080", "shadowOffset": [0, -8],
                     "shadowSoftness": 12, "sprite": "coin", "slice": [8, 8, 8, 8], "preserveAspect": true, "fillAmount": 0.25},
                    {"type": "RectMask"}, {"type": "VerticalLayoutGroup", "spacing": 12, "padding": [1, 2, 3, 4]}],
     "children": [
       {"name": "Title", "components": [{"type": "Text", "term": "Game/txt_level", "font": "Display", "fontSize": 72,
                                         "alignment": "UpperLeft", "outlineColor": "#000000", "outlineWidth": 3,
                                         "shadowOffset": [2, -2], "wrap": true, "shrinkToFit": true, "minFontSize": 30}]},
       {"name": "ButtonClose", "active": false,
        "components": [{"type": "Image"}, {"type": "Button", "interactable": false, "pressedColor": "#808080"}, {"type": "Spinner", "speed": 180}]},
       {"name": "List", "components": [{"type": "ScrollView", "content": "Panel/List/Content", "horizontal": false,
                                        "movementType": "Clamped", "elasticity": 0.2, "inertia": false, "decelerationRate": 0.5}],
        "children": [{"name": "Content", "components": [{"type": "GridLayoutGroup", "cellSize": [50, 60], "constraint": "FixedRowCount",
                                                         "constraintCount": 3}]}]},
       {"name": "Volume", "components": [{"type": "Slider", "minValue": 1, "maxValue": 5, "value": 2, "fillRect": "Panel/Volume/Fill"}],
        "children": [{"name": "Fill"}]},
       {"name": "Tabs", "components": [{"type": "ToggleGroup", "allowSwitchOff": true}, {"type": "HorizontalLayoutGroup"}],
        "children": [{"name": "Tab", "components": [{"type": "Image"}, {"type": "Toggle", "group": "Panel/Tabs", "isOn": true, "graphic": "Panel/Tabs/Tab"}]}]}
     ]}
  ]})";

// Build parses the text, instantiates it under the canvas root and runs one frame before
// returning, so the checks below see the popup after its first frame. They compare against values
// that differ from plain defaults wherever possible, so that a field skipped by the reader shows
// up.
TEST_F(UiTemplates, AGoodTemplateBuildsEveryNodeAndComponentItNames) {
    RegisterSpinner();
    Engine::Node* popup = Build(GoodTemplate);
    // The rest of the test dereferences popup, so it has to stop here when Build returns null.
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->name, "PopupSample");
    EXPECT_EQ(popup->Parent(), root);
    EXPECT_EQ(popup->GetComponent<Engine::CanvasGroup>()->alpha, 0.5f);
    EXPECT_FALSE(popup->GetComponent<Engine::CanvasGroup>()->blocksRaycasts);
    // The last two digits of "#00000099" are the alpha: 0x99 is 153, and 153 / 255 is 0.6.
    EXPECT_NEAR(popup->GetComponent<Engine::Image>()->color.a, 0x99 / 255.0f, 1e-6f);
    EXPECT_TRUE(popup->GetComponent<Engine::SafeArea>());

    Engine::Node* panel = Engine::UiFind(popup, "Panel");
    auto* rect = panel->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(rect->pivot, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0.0f, -100.0f));
    EXPECT_EQ(rect->sizeDelta, glm::vec2(800.0f, 1000.0f));
    // The template gives two scale numbers only; z stays 1.
    EXPECT_EQ(panel->localScale, glm::vec3(0.5f, 0.5f, 1.0f));
    // The angle is read back from the node's rotation as Euler angles, which costs some precision,
    // hence the tolerance.
    EXPECT_NEAR(panel->LocalEulerAngles().z, 90.0f, 1e-3f);
    auto* image = panel->GetComponent<Engine::Image>();
    // A colour of six digits has no alpha part and comes out opaque. 0x80 is 128, so green is 128
    // / 255, a little over one half.
    EXPECT_EQ(image->color, glm::vec4(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    EXPECT_TRUE(image->gradient);
    EXPECT_EQ(image->sprite, "coin");
    EXPECT_EQ(image->slice, glm::vec4(8.0f));
    EXPECT_EQ(image->fillAmount, 0.25f);
    EXPECT_EQ(image->shadowOffset, glm::vec2(0.0f, -8.0f));
    EXPECT_TRUE(panel->GetComponent<Engine::RectMask>());
    // The padding list is [1, 2, 3, 4], and bottom is its fourth number. Four different numbers
    // make a swapped order visible.
    EXPECT_EQ(panel->GetComponent<Engine::VerticalLayoutGroup>()->padding.bottom, 4.0f);

    auto* title = Get<Engine::Text>(popup, "Panel/Title");
    EXPECT_EQ(title->font, Engine::FontFace::Display);
    EXPECT_EQ(title->alignment, Engine::TextAnchor::UpperLeft);
    EXPECT_TRUE(title->shrinkToFit);
    // The placeholder {0} stays in the text, since nothing has supplied a level number yet.
    EXPECT_EQ(title->text, "Level {0}") << "a term shows its localised text";

    Engine::Node* close = Engine::UiFind(popup, "Panel/ButtonClose");
    // UiFind also reaches inactive nodes, and an inactive node still gets its components and their
    // fields, as the next two checks need.
    EXPECT_FALSE(close->ActiveSelf());
    EXPECT_FALSE(close->GetComponent<Engine::Button>()->interactable);
    EXPECT_EQ(close->GetComponent<Spinner>()->speed, 180.0f);

    auto* list = Get<Engine::ScrollView>(popup, "Panel/List");
    // The content path names a child of the node that holds the ScrollView, so the reference must
    // resolve to a node declared further down in the template than the component that uses it.
    EXPECT_EQ(list->content.Get(), Get<Engine::RectTransform>(popup, "Panel/List/Content"));
    EXPECT_EQ(list->movementType, Engine::ScrollView::MovementType::Clamped);
    EXPECT_FALSE(list->inertia);
    EXPECT_EQ(Get<Engine::GridLayoutGroup>(popup, "Panel/List/Content")->constraint,
              Engine::GridLayoutGroup::Constraint::FixedRowCount);
    auto* slider = Get<Engine::Slider>(popup, "Panel/Volume");
    EXPECT_EQ(slider->Value(), 2.0f);
    // The slider turns its value into the fill's right anchor: (2 - 1) / (5 - 1) = 0.25. A
    // division by maxValue alone would give 0.4.
    EXPECT_EQ(Get<Engine::RectTransform>(popup, "Panel/Volume/Fill")->anchorMax.x, 0.25f);
    auto* tab = Get<Engine::Toggle>(popup, "Panel/Tabs/Tab");
    EXPECT_TRUE(tab->IsOn());
    // Here the reference points upwards, from the toggle to the group on its parent node.
    EXPECT_EQ(tab->Group(), Get<Engine::ToggleGroup>(popup, "Panel/Tabs"));
}

// Parses by hand instead of through Build, because Build keeps the parsed template to itself and
// Extra and Require are methods of that template. The name passed to Parse is the one that error
// messages quote.
TEST_F(UiTemplates, TheLayerAboveReadsItsSectionsAndBindsNodesByPath) {
    RegisterSpinner();
    Engine::Outcome<Engine::UiTemplate> parsed = Engine::UiTemplate::Parse(GoodTemplate, "Popups/PopupSample");
    ASSERT_TRUE(parsed) << parsed.error;
    const Engine::Json::Value* popup = parsed->Extra("popup");
    ASSERT_TRUE(popup);
    EXPECT_EQ((*popup)["bgScale"], "Panel");
    // A key that the node format itself uses is not handed out as an extra section, although the
    // root does have "children". It gives null just like a key that is absent.
    EXPECT_FALSE(parsed->Extra("children"));
    EXPECT_FALSE(parsed->Extra("absent"));

    Engine::Outcome<Engine::Node*> built = parsed->Instantiate(root);
    ASSERT_TRUE(built) << built.error;
    Engine::Outcome<Engine::Node*> close = parsed->Require(*built, "Panel/ButtonClose");
    ASSERT_TRUE(close) << close.error;
    EXPECT_EQ(*close, Engine::UiFind(*built, "Panel/ButtonClose"));
    EXPECT_EQ(Engine::UiFind(*built, ""), *built);
    // The search gives up at the first step it cannot match. It does not skip "Nope" and find the
    // Title that exists under Panel.
    EXPECT_EQ(Engine::UiFind(*built, "Panel/Nope/Title"), nullptr);

    // Each message quotes the full path that was asked for, then the first step that failed and
    // the node reached by then. For "Pane/Title" the search stops at the root, so Title is never
    // mentioned as missing. In "Panel//Title" the gap between the slashes counts as a step with an
    // empty name, which matches no node.
    struct Case {
        const char* path;
        const char* message;
    };
    for (const Case& c : {
             Case{"Panel/ButtonOk", R"(Template "Popups/PopupSample", node "PopupSample/Panel/ButtonOk": no node "ButtonOk" under "PopupSample/Panel")"},
             Case{"Pane/Title", R"(Template "Popups/PopupSample", node "PopupSample/Pane/Title": no node "Pane" under "PopupSample")"},
             Case{"Panel//Title", R"(Template "Popups/PopupSample", node "PopupSample/Panel//Title": no node "" under "PopupSample/Panel")"},
         }) {
        Engine::Outcome<Engine::Node*> missing = parsed->Require(*built, c.path);
        EXPECT_EQ(missing.error, c.message) << c.path;
    }
}

// `depth` nodes, each the only child of the one before.
std::string Chain(int depth) {
    std::string text;
    // The first loop opens one object and one children array per level and the second closes them
    // in reverse, so the innermost node ends up with an empty children array. That is accepted, as
    // Chain(32) parses.
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// Builds a root with the given number of children, so the node total is one more than the
// argument: Wide(1999) has 2000 nodes. All children share the name N, which Parse accepts.
std::string Wide(int children) {
    std::string text = R"({"name": "Bad", "children": [)";
    // The comma goes before each child but the first, since JSON allows no trailing comma.
    for (int i = 0; i < children; ++i) text += std::string(i ? "," : "") + R"({"name": "N"})";
    return text + "]}";
}

// A template whose node Bad/Panel has `components`.
std::string PanelWith(const std::string& components) {
    // The argument is pasted in as raw JSON, which lets a case supply something that is not even
    // an object, such as the bare text "Image".
    return R"({"name": "Bad", "children": [{"name": "Panel", "components": [)" + components + "]}]}";
}

// Every case holds one fault and expects the exact message. Some faults can be seen in the text
// alone and others may only appear while nodes are built, so a case passes whether Parse or
// Instantiate refuses it, as long as the message is right.
TEST_F(UiTemplates, ABadTemplateIsRefusedWithTheTemplateTheNodePathAndTheReason) {
    // Starts with one name and adds 32 more, giving the 33 levels of Chain(33): the path reported
    // is that of the first node that lies too deep.
    std::string deepPath = "N";
    for (int i = 1; i < 33; ++i) deepPath += "/N";
    struct Case {
        std::string text;
        std::string message;
    };
    const std::string at = R"(Template "Tests/Bad", node "Bad/Panel": )";
    // Found values are quoted as compact JSON, so [1, "2"] is reported as [1,"2"]. A child without
    // a name has no path of its own and is reported at its parent, while text that yields no root
    // node gets no node path at all. The cut-off JSON is 16 characters long, hence column 17; that
    // part of the message is the JSON library's own wording and must match it to the letter.
    const std::vector<Case> cases{
        {PanelWith(R"({"type": "Sparkle"})"), at + R"(unknown component "Sparkle")"},
        {PanelWith(R"({"type": "Image", "color": "#12345"})"), at + R"(Image.color: expected a colour "#RRGGBB" or "#RRGGBBAA", found "#12345")"},
        {PanelWith(R"({"type": "Image", "color": "#GG0000"})"), at + R"(Image.color: expected a colour "#RRGGBB" or "#RRGGBBAA", found "#GG0000")"},
        {PanelWith(R"({"type": "Text", "fontSize": "big"})"), at + R"(Text.fontSize: expected a number, found "big")"},
        {PanelWith(R"({"type": "Image", "fillAmount": 2})"), at + R"(Image.fillAmount: expected a number from 0 to 1, found 2)"},
        {PanelWith(R"({"type": "Image", "colour": "#FFFFFF"})"), at + R"(Image.colour: no such field)"},
        {PanelWith(R"({"type": "Text", "font": "Serif"})"), at + R"(Text.font: expected one of Display, Body, Icon, Emoji, found "Serif")"},
        {PanelWith(R"({"type": "Image", "raycastTarget": 1})"), at + R"(Image.raycastTarget: expected true or false, found 1)"},
        {PanelWith(R"({"type": "ScrollView", "content": "Bad/Nope"})"),
         at + R"(ScrollView.content: expected the path of a node of the template, found "Bad/Nope")"},
        {PanelWith(R"({"type": "ScrollView"})"), at + R"(ScrollView.content: required: the path of the content node)"},
        {PanelWith(R"({"type": "Toggle", "group": "Panel"})"), at + R"(Toggle.group: expected the path of a node with a ToggleGroup, found "Panel")"},
        {PanelWith(R"({"type": "GridLayoutGroup", "cellSize": [1]})"), at + R"(GridLayoutGroup.cellSize: expected two numbers [x, y], found [1])"},
        {PanelWith(R"("Image")"), at + R"(components: expected objects with a "type" text, found "Image")"},
        {R"({"name": "Bad", "children": [{"name": "Panel", "rect": {"size": [1, "2"]}}]})",
         at + R"(rect.size: expected two numbers [x, y], found [1,"2"])"},
        {R"({"name": "Bad", "children": [{"name": "Panel", "rect": {"offset": [0, 0]}}]})", at + R"(rect.offset: no such field)"},
        {R"({"name": "Bad", "children": [{"name": "Panel", "popup": {}}]})", at + R"("popup": no such key)"},
        {R"({"name": "Bad", "children": [{"name": "Panel", "active": "yes"}]})", at + R"(active: expected true or false, found "yes")"},
        {R"({"name": "Bad", "children": [{"rect": {}}]})", R"(Template "Tests/Bad", node "Bad": a child has no "name")"},
        {R"({"name": "Bad", "children": [{"name": "A/B"}]})",
         R"(Template "Tests/Bad", node "Bad": name "A/B": expected 1 to 64 bytes without a '/')"},
        {R"({"name": "Bad", "children": {"name": "A"}})", R"(Template "Tests/Bad", node "Bad": children: expected an array of nodes, found {"name":"A"})"},
        {R"({"name": "Bad", "version": 2})", R"(Template "Tests/Bad", node "Bad": "version": no such key)"},
        {Chain(33), R"(Template "Tests/Bad", node ")" + deepPath + R"(": nodes nested deeper than 32 levels)"},
        {Wide(2000), R"(Template "Tests/Bad", node "Bad/N": more than 2000 nodes)"},
        {R"({"name": "Bad", )", R"(Template "Tests/Bad": malformed JSON: [json.exception.parse_error.101] parse error at line 1, column 17: syntax error while parsing object key - unexpected end of input; expected string literal)"},
        {"[1, 2]", R"(Template "Tests/Bad": a node is an object, found [1,2])"},
    };
    for (const Case& c : cases) {
        // All cases share one canvas root, so the count is taken afresh for each case instead of
        // being assumed to be zero.
        const std::size_t before = root->ChildCount();
        std::string error;
        Engine::Outcome<Engine::UiTemplate> parsed = Engine::UiTemplate::Parse(c.text, "Tests/Bad");
        if (!parsed) {
            error = parsed.error;
        } else {
            // Reached when Parse let the template through. Instantiate must then refuse it, and
            // must also take away any nodes it had already made, which the child count below
            // checks.
            Engine::Outcome<Engine::Node*> built = parsed->Instantiate(root);
            EXPECT_FALSE(built) << c.message;
            error = built.error;
        }
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(static_cast<std::size_t>(root->ChildCount()), before) << "nothing half-built stays: " << c.message;
    }
    // The accepted side of both limits. Together with Chain(33) and Wide(2000) above, these pin
    // each limit to the exact number.
    EXPECT_TRUE(Engine::UiTemplate::Parse(Chain(32), "Tests/Deep")) << "32 levels are allowed";
    EXPECT_TRUE(Engine::UiTemplate::Parse(Wide(1999), "Tests/Wide")) << "2000 nodes are allowed";
}

// Gives each test an assets folder of its own under the system's temporary directory and points
// BUSYARD_ASSETS at it. The variable belongs to the whole process, so TearDown has to put back
// what was there, or later tests would look in a deleted folder.
class AssetsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const char* before = std::getenv("BUSYARD_ASSETS");
        // getenv returns null for an unset variable, from which no std::string can be made. The
        // text is copied because the pointer may not survive the setenv below.
        saved = before ? before : "";
        std::filesystem::create_directories(root / "Popups");
        ::setenv("BUSYARD_ASSETS", root.c_str(), 1);
    }
    void TearDown() override {
        if (saved.empty()) ::unsetenv("BUSYARD_ASSETS");
        else ::setenv("BUSYARD_ASSETS", saved.c_str(), 1);
        std::filesystem::remove_all(root);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next Load. Writing to an existing name replaces its content, and binary mode
    // keeps the byte count exact.
    void Write(const char* name, const std::string& text) { std::ofstream(root / "Popups" / name, std::ios::binary) << text; }

    // The process id keeps test runs that go on at the same time out of each other's folder.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("busyard-templates-" + std::to_string(::getpid()));
    std::string saved;
};

// Load is given no world and works against the current one, so a World has to exist before the
// first call. Files are rewritten between calls to show whether a result comes from memory or from
// disk.
TEST_F(AssetsFolder, ATemplateFileIsReadOncePerWorldAndAFailureIsKept) {
    Engine::World world;
    Write("PopupA.json", R"({"name": "PopupA"})");
    Engine::Outcome<const Engine::UiTemplate*> first = Engine::UiTemplate::Load("Popups/PopupA");
    ASSERT_TRUE(first) << first.error;
    Write("PopupA.json", R"({"name": "Changed"})");
    Engine::Outcome<const Engine::UiTemplate*> again = Engine::UiTemplate::Load("Popups/PopupA");
    ASSERT_TRUE(again);
    // Compares pointers: the second call must return the very same template object, not an equal
    // copy.
    EXPECT_EQ(*again, *first);
    EXPECT_EQ((*again)->Root().name, "PopupA");

    Engine::Outcome<const Engine::UiTemplate*> missing = Engine::UiTemplate::Load("Popups/PopupB");
    // The caller's path has no extension; the loader adds ".json" and looks below the assets
    // folder.
    EXPECT_EQ(missing.error, "Template \"Popups/PopupB\": " + (root / "Popups/PopupB.json").string() + ": no such file");
    Write("PopupB.json", R"({"name": "PopupB"})");
    EXPECT_FALSE(Engine::UiTemplate::Load("Popups/PopupB")) << "the failure is kept for the world's life";
    {
        // Constructing another world is enough for the same path to load, since PopupB.json exists
        // by now.
        Engine::World next;
        EXPECT_TRUE(Engine::UiTemplate::Load("Popups/PopupB")) << "a new world reads afresh";
    }

    // The file holds blanks only, which is not valid JSON. Getting the size message instead of a
    // parse error shows that the size is checked before the content is parsed.
    Write("Huge.json", std::string(Engine::UiTemplate::MaxFileBytes + 1, ' '));
    EXPECT_EQ(Engine::UiTemplate::Load("Popups/Huge").error,
              "Template \"Popups/Huge\": 2097153 bytes, more than the 2097152 a template may have");
    // Paths are judged by their spelling alone. "Popups/PopupA.json" names a file that exists and
    // is still refused for its dot, and a leading, doubled or trailing slash is refused because it
    // leaves a name empty.
    for (const char* path : {"../settings", "/etc/passwd", "Popups//PopupA", "Popups/PopupA.json", "", "Popups/"})
        EXPECT_EQ(Engine::UiTemplate::Load(path).error,
                  "Template \"" + std::string(path) + "\": not a resource path (names of letters, digits, '_' and '-' joined by '/')")
            << path;
}

}  // namespace
