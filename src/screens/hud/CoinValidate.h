// The coin counter of the main menu and the in-game screens: it counts up (or down) to the balance
// whenever it changes, pulses as each flying coin arrives, and is the app shell's target for coin
// flights while it is enabled.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"

namespace Engine {
class Canvas;
class Text;
}

class CoinValidate : public Engine::Behaviour {
public:
    static constexpr float CountSeconds = 1.0f;    // one count animation, whatever the difference
    static constexpr float PulseScale = 0.95f;
    static constexpr float PulseSeconds = 0.05f;   // each way
    static constexpr const char* ArrivalSound = "CoinReward";
    static constexpr int TopSortingOrder = 100;    // over every popup of the scene while coins fly in

    Engine::Text* txtValue = nullptr;    // the balance as plain decimal text
    Engine::Node* coinPoint = nullptr;   // where flying coins aim (and their impacts show); this node when unset
    int currencyValue = 0;               // the value shown
    Engine::Canvas* canvas = nullptr;    // the counter's own drawing layer, made with it

    // One flying coin arrived: the sound, the pulse, and an impact from the "coin_impart" pool when the
    // world has that pool.
    void OnScale(int count);
    // Draws the counter over open popups (its canvas overrides sorting) or back in its page's order.
    // Raised, it holds its count until the first coin lands, so the number grows as the coins arrive.
    void ShowInTop(bool value);
    bool IsShownInTop() const;
    // Where flying coins aim.
    Engine::Node* CoinPoint() { return coinPoint ? coinPoint : node(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnCoinChanged(int balance);
    // Tweens the shown value from where it stands to `balance` over CountSeconds.
    void CountTo(int balance);
    void Show(int value);

    Engine::TweenHandle count;
    bool holding = false;  // raised for a flight, no coin landed yet
};
