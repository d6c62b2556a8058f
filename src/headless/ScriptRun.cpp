/*
 * Performs a read script against the running game, one BeforeFrame call per frame. A call walks
 * forward from `next`, carries out the lines that have come due and stops at a wait that does not
 * hold yet, which is tried again on the next call; once it holds, `base` moves to that frame and
 * later lines count from there. A tap-bus, grant, clock, remote or ad line that cannot be carried
 * out logs a warning and the script goes on, while a refused tap-ui ends it with a reason.
 * Unfinished is for the end of the run.
 */
#include "headless/ScriptRun.h"

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "passengers/garage/Gara.h"
#include "headless/BoardSettled.h"
#include "headless/BoardTaps.h"
#include "headless/ScreenProbe.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/AdSandbox.h"
#include "platform/scene/Node.h"
#include "platform/services/SandboxRemoteConfig.h"
#include "platform/text/Excerpt.h"
#include "monetisation/RewardRouting.h"
#include "playerdata/data/DataManager.h"

namespace {

// The bus a tap-bus names: an entry's own, or one its garage let out; null when there is none (yet).
const Car* NamedBus(const Gameplay& gameplay, const ScriptAction& action) {
    const auto entry = static_cast<size_t>(action.entry);
    if (entry >= gameplay.entryCars.size()) return nullptr;
    if (action.released < 0) return gameplay.entryCars[entry];
    // entryGaras is read with the index checked against entryCars, so the two lists must keep the
    // same length.
    const Gara* gara = gameplay.entryGaras[entry];
    const auto k = static_cast<size_t>(action.released);
    // A bus that is not out yet gives null as well: "3.1" needs at least two buses in
    // releasedCars.
    return gara && k < gara->releasedCars.size() ? gara->releasedCars[k] : nullptr;
}

void TapBus(Engine::World& world, const ScriptAction& action) {
    const Gameplay* gameplay = Gameplay::Instance();
    const Car* car = gameplay ? NamedBus(*gameplay, action) : nullptr;
    if (!car || !BoardTaps::TapBus(world, *car)) {
        const std::string bus = action.released < 0 ? std::to_string(action.entry)
                                                    : std::to_string(action.entry) + "." + std::to_string(action.released);
        Engine::Log::Warning("Script frame {}: no bus {} on the board, tap-bus skipped", action.frame, bus);
    }
}

// A grant goes through the one routing, as a win or a shop row would; a refusal is logged there.
void Grant(const ScriptAction& action) {
    if (!RewardRouting::ClaimReward(DataManager::Instance()->GameData(), action.grant, action.grantPoint))
        Engine::Log::Warning("Script frame {}: grant of {} {} refused", action.frame, EnumName(action.grant.rewardType),
                             action.grant.number);
}

void MoveClock(const ScriptAction& action) {
    if (DataManager::HasInstance()) DataManager::Instance()->MoveClock(action.seconds);
    else Engine::Log::Warning("Script frame {}: no player data is open, clock skipped", action.frame);
}

void SteerAd(Engine::World& world, const ScriptAction& action) {
    using Steer = ScriptAction::AdSteer;
    Engine::AdSandbox* ads = Engine::AdSandbox::Find(world);
    if (!ads) {
        Engine::Log::Warning("Script frame {}: no ad sandbox is installed, ad skipped", action.frame);
        return;
    }
    // Stays true for the steers that set up later loads or shows; only reward and close need an ad
    // on screen now.
    bool done = true;
    switch (action.ad) {
        case Steer::Fill: ads->SetFill(true); break;
        case Steer::NoFill: ads->SetFill(false); break;
        case Steer::Late: ads->SetLoadSeconds(static_cast<double>(action.seconds)); break;
        case Steer::Never: ads->SetNeverAnswer(); break;
        case Steer::Fail: ads->FailNextShow(); break;
        // Close is tried only after WatchToEnd has succeeded.
        case Steer::Reward: done = ads->WatchToEnd() && ads->Close(); break;
        case Steer::Close: done = ads->Close(); break;
    }
    if (!done) Engine::Log::Warning("Script frame {}: no ad is showing, ad skipped", action.frame);
}

// Call this for waits only: any kind but WaitPopup is taken as a wait for the board. With no probe
// a popup wait never ends, and Unfinished reports it.
bool WaitIsOver(const ScriptAction& wait, const ScreenProbe* probe) {
    if (wait.kind == ScriptAction::Kind::WaitPopup) return probe && probe->IsPopupOpen(wait.target);
    const Gameplay* gameplay = Gameplay::Instance();
    return gameplay && BoardSettled(*gameplay);
}

bool IsWait(const ScriptAction& action) {
    return action.kind == ScriptAction::Kind::WaitPopup || action.kind == ScriptAction::Kind::WaitBoard;
}

// The sandbox's waiting fetch ends, or its next one will end, as the line says.
void AnswerRemote(Engine::World& world, const ScriptAction& action) {
    // Cast as a pointer, so that another kind of service gives null and a warning instead of an
    // exception.
    auto* sandbox = dynamic_cast<Engine::SandboxRemoteConfig*>(&Engine::RemoteConfigService::Of(world));
    if (!sandbox) {
        Engine::Log::Warning("Script: remote {} ignored: no sandbox remote configuration", action.succeeded ? "ok" : "fail");
        return;
    }
    sandbox->Answer(action.succeeded);
}

}  // namespace

// The actions are kept by reference and the probe by pointer, so both must outlive this object.
ScriptRun::ScriptRun(const std::vector<ScriptAction>& actions, std::string name, const ScreenProbe* probe)
    : actions(actions), name(std::move(name)), probe(probe) {}

std::string ScriptRun::Where(const ScriptAction& action) const {
    return name + ":" + std::to_string(action.line) + ": ";
}

// Frames must be passed in rising order. If a wait ends at frame 120, a following line at frame 30
// runs at 150, since 150 - 120 = 30; a following line at frame 0 runs in the same call that ended
// the wait.
std::optional<std::string> ScriptRun::BeforeFrame(Engine::World& world, int frame) {
    // Counted as frames since `base` (never past `frame`): a line's frame may be as large as an int holds.
    for (; next < actions.size() && actions[next].frame <= frame - base; ++next) {
        const ScriptAction& action = actions[next];
        // Grants and ad steers count like taps, so a wait-board due in the same frame is first
        // checked one frame later. Clock and remote lines do not hold it back.
        if (!IsWait(action) && action.kind != ScriptAction::Kind::Clock && action.kind != ScriptAction::Kind::Remote) lastTapFrame = frame;
        switch (action.kind) {
            case ScriptAction::Kind::Tap:
                BoardTaps::Tap(world, BoardTaps::FromReferenceScreen(world, action.point));
                break;
            case ScriptAction::Kind::TapBus: TapBus(world, action); break;
            case ScriptAction::Kind::Grant: Grant(action); break;
            case ScriptAction::Kind::Clock: MoveClock(action); break;
            case ScriptAction::Kind::Remote: AnswerRemote(world, action); break;
            case ScriptAction::Kind::Ad: SteerAd(world, action); break;
            case ScriptAction::Kind::TapUi: {
                const auto point = probe ? probe->TapPoint(action.target)
                                         : Engine::Outcome<glm::vec2>::Fail("no screens are open");
                if (!point) return Where(action) + "tap-ui " + Engine::Strings::Excerpt(action.target) + " refused at frame " +
                                   std::to_string(frame) + ": " + point.error;
                // TapPoint already answers in screen pixels, so the point is not converted from
                // the reference screen as a plain tap's is.
                BoardTaps::Tap(world, *point);
                break;
            }
            case ScriptAction::Kind::WaitPopup:
            case ScriptAction::Kind::WaitBoard:
                // A tap of this frame has not been read yet: the board it waits for comes after it.
                if (action.kind == ScriptAction::Kind::WaitBoard && frame <= lastTapFrame) return std::nullopt;
                if (!WaitIsOver(action, probe)) return std::nullopt;
                base = frame;
                break;
        }
    }
    return std::nullopt;
}

// Leftover lines that are not waits are no failure. With base 0 and 100 frames run, the last frame
// was 99, so a wait at 99 is reported and a wait at 100 is not.
std::optional<std::string> ScriptRun::Unfinished(int framesRun) const {
    // A wait whose frame the run never reached has not begun.
    if (next >= actions.size() || !IsWait(actions[next]) || actions[next].frame >= framesRun - base) return std::nullopt;
    const std::string ended = " (the run ended at frame " + std::to_string(framesRun) + ")";
    if (actions[next].kind == ScriptAction::Kind::WaitBoard) return Where(actions[next]) + "the board never stood still" + ended;
    return Where(actions[next]) + "popup " + Engine::Strings::Excerpt(actions[next].target) + " never opened" + ended;
}
