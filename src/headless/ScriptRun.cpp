#include "headless/ScriptRun.h"

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "headless/BoardTaps.h"
#include "headless/ScreenProbe.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "platform/text/Excerpt.h"

namespace {

void TapBus(Engine::World& world, const ScriptAction& action) {
    const Gameplay* gameplay = Gameplay::Instance();
    const Car* car = gameplay && action.entry < static_cast<int>(gameplay->entryCars.size())
                         ? gameplay->entryCars[static_cast<size_t>(action.entry)]
                         : nullptr;
    if (!car || !BoardTaps::TapBus(world, *car))
        Engine::Log::Warning("Script frame {}: no bus from entry {} on the board, tap-bus skipped", action.frame,
                             action.entry);
}

}  // namespace

ScriptRun::ScriptRun(const std::vector<ScriptAction>& actions, std::string name, const ScreenProbe* probe)
    : actions(actions), name(std::move(name)), probe(probe) {}

std::string ScriptRun::Where(const ScriptAction& action) const {
    return name + ":" + std::to_string(action.line) + ": ";
}

std::optional<std::string> ScriptRun::BeforeFrame(Engine::World& world, int frame) {
    // Counted as frames since `base` (never past `frame`): a line's frame may be as large as an int holds.
    for (; next < actions.size() && actions[next].frame <= frame - base; ++next) {
        const ScriptAction& action = actions[next];
        switch (action.kind) {
            case ScriptAction::Kind::Tap:
                BoardTaps::Tap(world, BoardTaps::FromReferenceScreen(world, action.point));
                break;
            case ScriptAction::Kind::TapBus: TapBus(world, action); break;
            case ScriptAction::Kind::TapUi: {
                const auto point = probe ? probe->TapPoint(action.target)
                                         : Engine::Outcome<glm::vec2>::Fail("no screens are open");
                if (!point) return Where(action) + "tap-ui " + Engine::Strings::Excerpt(action.target) + " refused at frame " +
                                   std::to_string(frame) + ": " + point.error;
                BoardTaps::Tap(world, *point);
                break;
            }
            case ScriptAction::Kind::WaitPopup:
                if (!probe || !probe->IsPopupOpen(action.target)) return std::nullopt;
                base = frame;
                break;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRun::Unfinished(int framesRun) const {
    // A wait whose frame the run never reached has not begun.
    if (next >= actions.size() || actions[next].kind != ScriptAction::Kind::WaitPopup ||
        actions[next].frame >= framesRun - base)
        return std::nullopt;
    return Where(actions[next]) + "popup " + Engine::Strings::Excerpt(actions[next].target) + " never opened (the run ended at frame " +
           std::to_string(framesRun) + ")";
}
