// The controllers of the shell's scenes: each opens its scene's screen at its first frame.
#pragma once

#include "platform/scene/Behaviour.h"

// "FirstScene": the first loading bar towards the board while the player is below the level the main
// menu opens from, else towards the main menu.
class UIFirstScene : public Engine::Behaviour {
protected:
    void Start() override;
};

// "GameLoading": the loading screen towards the scene the last LoadScene asked for.
class GameLoading : public Engine::Behaviour {
protected:
    void Start() override;
};

// "MainMenu": the banner hidden and the home page shown.
class MainMenu : public Engine::Behaviour {
protected:
    void Start() override;

private:
    void OnBusPass();
};
