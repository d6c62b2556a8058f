// What the window run draws its interface with, loaded once at start-up: the fonts of the settings and
// the sprite atlas. A missing font, a broken sprite or a sprite that a popup template names but the
// sprite folder lacks stops the start with an error naming it. Most of the loading needs no GL, so it
// comes in steps: a start can do the middle one on a worker thread while it opens the window.
#pragma once

#include <filesystem>
#include <string>

#include "desktop/FontFiles.h"
#include "desktop/FontLibrary.h"
#include "desktop/SpriteAtlas.h"

namespace Engine {
class Settings;
}

namespace Desktop {

struct UiResources {
    FontFiles fontFiles;
    FontLibrary fonts;
    SpriteAtlas sprites;

    // All the steps at once. Needs a current GL context. `scale`: screen pixels per canvas unit of the
    // first frame.
    bool Load(const Engine::Settings& settings, float scale, std::string& error);

    // Reads the font files and the sprite folder from the settings, on the thread that owns them.
    bool Locate(const Engine::Settings& settings, std::string& error);
    // Opens the fonts and renders the sprites into memory: no GL, so any one thread at a time.
    bool Prepare(float scale, std::string& error);
    // With a current GL context: uploads the sprites (rendered again when `scale` is not the prepared
    // one) and checks that every sprite the popup templates name is there. Needs a current world.
    bool Finish(float scale, std::string& error);

    // "sprites.folder" (relative to the assets folder unless absolute; default "Sprites").
    static std::filesystem::path SpriteFolder(const Engine::Settings& settings);

private:
    std::filesystem::path spriteFolder;
    SpriteSheet prepared;
};

// The first sprite that a template of assets/Popups names and `atlas` lacks, as an error text; empty
// when every named sprite is there. Needs a current world (the templates are read into its cache).
std::string MissingTemplateSprite(const SpriteAtlas& atlas);

}  // namespace Desktop
