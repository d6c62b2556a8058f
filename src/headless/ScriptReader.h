// The scripted-input format: one action per line, "<frame> tap <x> <y>" (a point of the 1080 × 1920
// reference screen, origin bottom left) or "<frame> tap-bus <entry>" (the bus laid out from that entry of
// the level). "#" starts a comment; blank lines are skipped.
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/text/Outcome.h"

struct ScriptAction {
    enum class Kind { Tap, TapBus };
    int frame = 0;  // the frame (counted from 0 at the start of the run) whose input carries the tap
    Kind kind = Kind::Tap;
    glm::vec2 point{0.0f};  // Tap: reference-screen pixels
    int entry = 0;          // TapBus: index into the level's VD
};

// The actions in frame order (stable for one frame). A malformed line fails with "<name>:<line>: <reason>",
// quoting at most a short, escaped prefix of the line's words; an unreadable file with "<file>: <reason>".
Engine::Outcome<std::vector<ScriptAction>> ReadScript(std::istream& in, const std::string& name);
Engine::Outcome<std::vector<ScriptAction>> ReadScriptFile(const std::filesystem::path& file);
