// The game started on the board of level 1 with the ad sandbox's knobs of the test, and the ways a
// player and a script reach the ads: the locked Ads bay, the full-screen ad's close button.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
    // The "action" parameters of the `event` lines sent so far at `point`, in order, after the frames
    // analytics takes to send what is queued (one event a frame).
    std::vector<std::string> SentActions(const std::string& event, const std::string& point);
    // How many `event` lines were sent, after the same wait.
    int SentCount(const std::string& event);
    // Steps until `seconds` of unscaled time have passed since the ad manager's start.
    void StepUntilSinceStart(double seconds);
    double SinceStart() const;

private:
    double startedAt = 0;
};
