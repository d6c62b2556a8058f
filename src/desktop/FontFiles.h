// The font files the interface draws with, named by settings: a face for titles and numbers, body
// text (regular and bold), icon glyphs and colour emoji.
#pragma once

#include <string>

namespace Engine {
class Settings;
}

namespace Desktop {

struct FontFiles {
    std::string display;   // "fonts.display": rounded titles and numbers
    std::string body;      // "fonts.body"
    std::string icon;      // "fonts.icon": the icon font's private-use glyphs
    std::string emoji;     // "fonts.emoji": colour emoji, drawn in place inside any text

    // Reads the four settings (each falls back to the Debian package's path when unset). False with
    // `error` naming the setting and its path when a file is not there.
    bool Load(const Engine::Settings& settings, std::string& error);
};

}  // namespace Desktop
