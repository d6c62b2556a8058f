// The menu's season-pass widget.
#include "seasonpass/BusPassInfo.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "framework/events/Server.h"
#include "platform/scene/Node.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "playerdata/events/PlayerEvents.h"
#include "playerdata/records/BusPassPrefs.h"
#include "seasonpass/BusPass.h"
#include "seasonpass/BusPassCountdowns.h"
#include "tables/DataConnector.h"

namespace {

constexpr float BarSeconds = 0.5f;

// Show and Write skip a null target, so the widget works with parts of its view unassigned.
void Show(Engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void Write(Engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

const DB_BusPassLevel& Levels() { return DataConnector::Instance()->DB_BusPassLevel; }

// Keyed by the bar, so the widget can stop it before the bar goes.
void TweenBar(Engine::Slider* bar, float to) {
    // Stops the bar's previous tween, as two at once would both write its value. The new one
    // starts from wherever the bar stands.
    Engine::Tween::Kill(bar);
    Engine::Tween::Value<float>(bar->Value(), to, BarSeconds, [bar](float value) { bar->SetValue(value); }).SetTarget(bar);
}

}  // namespace

// The leading :: picks the global event type, as the member function of the same name would hide
// it. OnDisable must remove the same object and method pair.
void BusPassInfo::OnEnable() { Corvan::Framework::Server::Get<::OnPumpkinChanged>().AddListener({this, &BusPassInfo::OnPumpkinChanged}); }

void BusPassInfo::OnDisable() {
    Corvan::Framework::Server::Get<::OnPumpkinChanged>().RemoveListener({this, &BusPassInfo::OnPumpkinChanged});
    // The tween holds a raw pointer to the bar, so it must not run on past the widget.
    if (sldProgress) Engine::Tween::Kill(sldProgress);
}

void BusPassInfo::Init() {
    const BusPassEventState state = BusPass::GetStateBusPassEvent();
    Show(objLock, state == BusPassEventState::Lock);
    Show(objUnlocked, state == BusPassEventState::Unlocked);
    Show(objEnded, state == BusPassEventState::Ended);
    switch (state) {
        case BusPassEventState::Lock:
            Show(objBG, true);
            Write(txtLevelUnlock, fmt::format("Unlock at level {}", DataConnector::GetLevelUnlockBusPassEvent()));
            break;
        case BusPassEventState::Unlocked: {
            const int seconds = BusPass::GetSecEndEvent();
            Show(objBG, seconds > 0);
            // When the time runs out, Init runs again and reads the state afresh, which moves the
            // view on from Unlocked.
            if (seconds > 0 && timeEndEvent) timeEndEvent->Run(seconds, [this] { Init(); });
            ShowProgress(false);
            break;
        }
        case BusPassEventState::Ended: {
            const int seconds = BusPass::GetSecCloseEvent();
            Show(objBG, seconds > 0);
            if (seconds > 0 && timeCloseEvent) timeCloseEvent->Run(seconds, [this] { Show(objBG, false); });
            const int level = BusPass::Prefs().level;
            // Past the last row the table's size is shown instead. With 30 rows, level 12 reads
            // 12, while level 30 finds no row 31 and reads 30.
            Write(txtLevel_Ended, std::to_string(Levels().Find(level + 1) ? level : Levels().Count()));
            break;
        }
        case BusPassEventState::Closed: Show(objBG, false); break;
    }
}

// pass.level is the last level completed, so the row after it is the target. No such row means
// that the pass is finished, and the bar is shown full as 1 of 1.
void BusPassInfo::ShowProgress(bool animate) {
    const BusPassPrefs& pass = BusPass::Prefs();
    const DB_BusPassLevel_Model* target = Levels().Find(pass.level + 1);
    if (!target) {
        Write(txtLevel, std::to_string(Levels().Count()));
        Write(txtProgressValue, Engine::Localize("BusPass/txt_des_comp_event"));
        if (sldProgress) {
            Engine::Tween::Kill(sldProgress);
            sldProgress->maxValue = 1;
            sldProgress->SetValue(1);
        }
        return;
    }
    // Pumpkins beyond the target are not shown: 12 towards 10 reads 10 / 10.
    const int shown = std::min(pass.pumpkin, target->number);
    Write(txtLevel, std::to_string(target->level));
    Write(txtProgressValue, fmt::format("{} / {}", shown, target->number));
    if (!sldProgress) return;
    sldProgress->maxValue = static_cast<float>(target->number);
    if (animate) {
        TweenBar(sldProgress, static_cast<float>(shown));
        return;
    }
    Engine::Tween::Kill(sldProgress);
    sldProgress->SetValue(static_cast<float>(shown));
}

void BusPassInfo::OnPumpkinChanged(int, bool levelUp) {
    if (!levelUp) {
        ShowProgress(true);
        return;
    }
    // Another level gained during the animation restarts it, so that two runs do not write to the
    // same label and bar.
    StopCoroutine(levelUpRun);
    levelUpRun = StartCoroutine(LevelUp());
}

// Plays for about 1.65 seconds in real time: a short pause, the bar filling, the label growing and
// changing its number at full size, then shrinking back. The stored level has already advanced
// when it starts, so the row at that level is the one just completed.
Engine::Task BusPassInfo::LevelUp() {
    co_await Engine::RealSeconds(0.15f);
    // The level just completed shows full before the next one starts.
    if (const DB_BusPassLevel_Model* done = Levels().Find(BusPass::Prefs().level)) {
        Write(txtProgressValue, fmt::format("{} / {}", done->number, done->number));
        // The bar's maximum is still the one last set by ShowProgress, so filling up to it
        // completes the old level.
        if (sldProgress) TweenBar(sldProgress, sldProgress->maxValue);
    }
    co_await Engine::RealSeconds(BarSeconds);
    Engine::Node* label = txtLevel ? txtLevel->node() : nullptr;
    if (label) Engine::Tween::Scale(label, 1.5f, 0.2f);
    co_await Engine::RealSeconds(0.2f);
    const DB_BusPassLevel_Model* target = Levels().Find(BusPass::Prefs().level + 1);
    Write(txtLevel, std::to_string(target ? target->level : Levels().Count()));
    if (label) Engine::Tween::Scale(label, 1.0f, 0.3f);
    co_await Engine::RealSeconds(0.3f + 0.5f);
    // Drawn without a tween, so the bar jumps from full to the new level's count instead of
    // sliding backwards.
    ShowProgress(false);
}
