// The game started on the board of level 1 with the ad sandbox's knobs of the test, and the ways a
// player and a script reach the ads: the locked Ads bay, the full-screen ad's close button.
#pragma once

#include <string>

#include "../shell/ShellFixture.h"
#include "platform/services/AdSandbox.h"

class PlaceArea;

class AdFixture : public ShellFixture {
protected:
    static constexpr int FramesPerSecond = 60;

    // Opens the board with `knobs` (a JSON object: the sandbox's "ads" section).
    void Open(const std::string& knobs = "{}");
    Engine::AdSandbox& Ads();
    PlaceArea& AdsBay();
    // Taps the locked Ads bay where it shows, as a finger does.
    void TapAdsBay();
    void WaitForLoads() { Step(2 * FramesPerSecond); }
    // Presses the full-screen ad's close button.
    void PressClose();
    // Steps until `seconds` of unscaled time have passed since the ad manager's start.
    void StepUntilSinceStart(double seconds);
    double SinceStart() const;

private:
    double startedAt = 0;
};
