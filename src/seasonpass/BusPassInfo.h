// The season pass's widget on the main menu: locked with the opening level, the time left and the
// pumpkins towards the next pass level while open, the close countdown and the level reached on the
// ended day, hidden once closed.
#pragma once

#include "platform/coroutine/Task.h"
#include "platform/scene/Behaviour.h"

namespace Engine {
class Node;
class Slider;
class Text;
}  // namespace Engine

class TimeCloseEvent;
class TimeEndEvent;

class BusPassInfo : public Engine::Behaviour {
public:
    Engine::Node* objBG = nullptr;  // the whole widget
    Engine::Text* txtLevelUnlock = nullptr;
    Engine::Node* objLock = nullptr;
    Engine::Node* objUnlocked = nullptr;
    TimeEndEvent* timeEndEvent = nullptr;
    Engine::Node* objEnded = nullptr;
    TimeCloseEvent* timeCloseEvent = nullptr;
    Engine::Text* txtLevel_Ended = nullptr;
    Engine::Slider* sldProgress = nullptr;
    Engine::Text* txtLevel = nullptr;
    Engine::Text* txtProgressValue = nullptr;

    // Shows the view of the event's state (the query may open the event); the menu calls it when it
    // opens and when it refreshes the widget.
    void Init();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Pumpkins added: the bar grows to them; a level gained fills it, bumps the level and starts the next.
    void OnPumpkinChanged(int pumpkin, bool levelUp);
    // The progress towards the next level as it stands; the bar's value tweens when `animate`.
    void ShowProgress(bool animate);
    Engine::Task LevelUp();

    Engine::CoroutineHandle levelUpRun;
};
