// One flying icon of the reward flights, taken from its spawn pool ("coin" or "item") and returned on
// arrival.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/tween/Ease.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

class Flyer : public Engine::Behaviour {
public:
    Engine::RectTransform* rect = nullptr;
    Engine::Image* image = nullptr;
    Engine::Ease animationCurve = Engine::Ease::InOutSine;  // the flight's easing
    int id = 0;                                             // its place in its flight, from 0
};

class Coin final : public Flyer {};
class Item final : public Flyer {};
