// What the window run draws its interface with, loaded once at start-up: the fonts of the settings and
// the sprite atlas. A missing font, a broken sprite or a sprite that a popup template names but the
// sprite folder lacks stops the start with an error naming it.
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

    // Needs a current GL context. `scale`: screen pixels per canvas unit of the first frame.
    bool Load(const Engine::Settings& settings, float scale, std::string& error);

    // "sprites.folder" (relative to the assets folder unless absolute; default "Sprites").
    static std::filesystem::path SpriteFolder(const Engine::Settings& settings);
};

// The first sprite that a template of assets/Popups names and `atlas` lacks, as an error text; empty
// when every named sprite is there. Needs a current world (the templates are read into its cache).
std::string MissingTemplateSprite(const SpriteAtlas& atlas);

}  // namespace Desktop
