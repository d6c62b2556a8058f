/*
 * Teaches the template system to build the screens' components, one factory per name. A factory
 * adds its component to the node, reads the template's fields into it and returns an empty string,
 * or an error text as AddMask does when an Image is missing. An unknown ease name is reported
 * through UiFields instead, and the factory still returns an empty string.
 */
#include "screens/popup/ScreenComponents.h"

#include <array>

#include "platform/tween/EaseName.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuiltinFactories.h"
#include "screens/popup/BaseItem.h"
#include "screens/popup/Loading.h"
#include "screens/popup/Mask.h"
#include "screens/popup/SwapGroupEffect.h"
#include "screens/popup/SwapSprite.h"
#include "screens/popup/UIAnimationConfig.h"
#include "screens/popup/UIButton.h"

namespace Corvan::Framework {
namespace {

using Engine::Node;
using Engine::UiFields;

// A new Kind needs its spelling here, a larger array size and a case in UIAnimationConfig::Apply.
constexpr std::array<Engine::UiName<TweenAnimation::Kind>, 3> kKindNames{{
    {"Fade", TweenAnimation::Kind::Fade}, {"Move", TweenAnimation::Kind::Move}, {"Scale", TweenAnimation::Kind::Scale}}};

std::string AddUIButton(Node& node, UiFields& f) {
    UIButton& button = *node.AddComponent<UIButton>();
    Engine::ReadSelectable(button, f);
    f.Bool("isScale", button.isScale);
    f.Float("duration", button.duration, 0, 5);
    return {};
}

// "from" and "to" are an alpha for a fade, [x, y] for a move or a scale.
void ReadEnds(TweenAnimation& a, UiFields& f) {
    // A fade keeps its alpha in x, the only part that Apply reads for it.
    if (a.kind == TweenAnimation::Kind::Fade) {
        f.Float("from", a.from.x, 0, 1);
        f.Float("to", a.to.x, 0, 1);
        return;
    }
    glm::vec2 from(a.from), to(a.to);
    f.Vec2("from", from);
    f.Vec2("to", to);
    // Apply writes all three parts of a scale to the node, so z has to be 1 to leave depth
    // unscaled: a "from" of [0.5, 0.5] becomes (0.5, 0.5, 1). A move uses only x and y, so its z
    // is 0.
    const float z = a.kind == TweenAnimation::Kind::Scale ? 1.0f : 0.0f;
    a.from = {from, z};
    a.to = {to, z};
}

std::string AddUIAnimationConfig(Node& node, UiFields& f) {
    UIAnimationConfig& config = *node.AddComponent<UIAnimationConfig>();
    TweenAnimation& a = config.tweenAnimation;
    f.Enum("kind", a.kind, kKindNames);
    // Must follow the read of "kind", which decides whether the ends are numbers or pairs.
    ReadEnds(a, f);
    f.Float("delay", a.delay, 0, 60);
    f.Float("duration", a.duration, 0, 60);
    std::string ease;
    f.String("ease", ease);
    // An empty name keeps the default ease, OutQuad.
    if (!ease.empty()) {
        if (auto parsed = Engine::ParseEase(ease)) a.ease = *parsed;
        else f.Fail("ease", "expected an ease name such as \"Linear\" or \"OutBack\"");
    }
    f.Bool("isPlayBackwards", config.isPlayBackwards);
    f.Float("outro_TimeDelay", config.outro_TimeDelay, 0, 60);
    return {};
}

std::string AddMask(Node& node, UiFields&) {
    if (!node.GetComponent<Engine::Image>()) return "Mask: needs an Image listed before it on its node";
    node.AddComponent<Mask>();
    return {};
}

std::string AddSwapSprite(Node& node, UiFields& f) {
    SwapSprite& swap = *node.AddComponent<SwapSprite>();
    f.NodeRef("objOn", swap.objOn);
    f.NodeRef("objOff", swap.objOff);
    return {};
}

std::string AddSwapGroupEffect(Node& node, UiFields& f) {
    SwapGroupEffect& swap = *node.AddComponent<SwapGroupEffect>();
    f.NodeRef("obj_1", swap.obj_1);
    f.NodeRef("obj_2", swap.obj_2);
    f.Float("duration", swap.duration, 0, 60);
    return {};
}

// A component with no fields.
template <class T>
Engine::UiComponentRegistry::Factory Plain() {
    return [](Node& node, UiFields&) {
        node.AddComponent<T>();
        return std::string();
    };
}

}  // namespace

void RegisterScreenComponents(Engine::UiComponentRegistry& registry) {
    // "UIButton" stands for the whole set: if that name is present, none of the others is added. A
    // new component therefore belongs below this check.
    if (registry.Find("UIButton")) return;
    registry.Register("UIButton", AddUIButton);
    registry.Register("Loading", Plain<Loading>());
    registry.Register("UIAnimationConfig", AddUIAnimationConfig);
    registry.Register("Mask", AddMask);
    registry.Register("SwapSprite", AddSwapSprite);
    registry.Register("SwapGroupEffect", AddSwapGroupEffect);
    registry.Register("BaseItem", Plain<BaseItem>());
}

}  // namespace Corvan::Framework
