// The scripted-input format: one action per line, "<frame> tap <x> <y>" (a point of the 1080 × 1920
// reference screen, origin bottom left), "<frame> tap-bus <entry>" (the bus laid out from that entry of
// the level) or "<frame> tap-bus <entry>.<k>" (the k-th bus, from 0, that the garage of that entry let
// out), "<frame> tap-ui <Key>/<node path>" (the centre of that node of the open popup Key),
// "<frame> wait-popup <Key>" (from that frame on, wait until popup Key opens; the frames of the lines
// after it count from then) or "<frame> wait-board" (the same, until the board stands still: see
// BoardSettled.h), "<frame> grant <currency> <amount> <point>" (a reward of a CurrencyType by its value
// name, a whole number of 0 or more, and the CoinInPoint it comes from, through the reward routing as a
// win or a shop row grants), "<frame> clock +<seconds>" (the game's clock moves that far ahead, as
// --clock-offset does at the start), "<frame> remote <ok|fail>" (the sandbox remote configuration
// ends its waiting fetch that way, or its next one) or "<frame> ad <fill|nofill|late N|never|fail|
// reward|close|skip>" (steers the ad sandbox: see AdSandbox.h). "#" starts a comment; blank lines are
// skipped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/text/Outcome.h"
#include "playerdata/economy/RewardInfo.h"

struct ScriptAction {
    enum class Kind { Tap, TapBus, TapUi, WaitPopup, WaitBoard, Grant, Clock, Remote, Ad };
    // Ad: later loads fill, answer no-fill, answer after `seconds` or never; the next show fails; the
    // ad on screen is watched to its end and closed, or closed where it stands (skip is close).
    enum class AdSteer { Fill, NoFill, Late, Never, Fail, Reward, Close };
    // The frame whose input carries the tap, counted from 0 at the start of the run or, after a
    // wait, from the first frame at which what it waits for holds.
    int frame = 0;
    Kind kind = Kind::Tap;
    glm::vec2 point{0.0f};  // Tap: reference-screen pixels
    int entry = 0;          // TapBus: index into the level's VD
    int released = -1;      // TapBus: the k-th bus the garage of `entry` let out; -1 for the entry's own bus
    std::string target;     // TapUi: "<Key>/<node path>"; WaitPopup: the popup's key
    RewardInfo grant;                        // Grant: what is granted
    CoinInPoint grantPoint = CoinInPoint::none;  // Grant: where it comes from
    std::int64_t seconds = 0;  // Clock: how far the game's clock moves ahead; Ad late: the load's seconds
    bool succeeded = false;    // Remote: how the fetch ends
    AdSteer ad = AdSteer::Fill;  // Ad
    int line = 0;           // where it stands in the script, for messages
};

// The actions in frame order (stable for one frame) between waits; a wait stays where it stands, and
// one whose frame is before a line above it (back to the last wait) is refused. A malformed line fails with "<name>:<line>: <reason>",
// quoting at most a short, escaped prefix of the line's words; an unreadable file with "<file>: <reason>".
Engine::Outcome<std::vector<ScriptAction>> ReadScript(std::istream& in, const std::string& name);
Engine::Outcome<std::vector<ScriptAction>> ReadScriptFile(const std::filesystem::path& file);
