// The node tags the board sets and compares; the physics layers are in Layers.
#pragma once

#include "platform/scene/Tags.h"

struct TagKeys {
    static constexpr const char* Car = "Car";    // a bus root: the tap ray and the bump contacts look for it
    static constexpr const char* Gara = "Gara";  // a garage root: a bus driving into it bumps
    static constexpr const char* Wall = "Wall";  // the lot's border: a bus driving into it backs off
    static constexpr const char* MainCamera = Engine::Tags::MainCamera;
};
