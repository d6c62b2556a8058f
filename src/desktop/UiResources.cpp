/*
 * Loading runs Locate, Prepare and Finish in that order, each leaving in the members what the next
 * one reads: the folder path and font files, then the open fonts and a sprite sheet in memory,
 * then the uploaded atlas. The first step to fail ends the chain with its text in error. After the
 * upload the popup templates are walked node by node, and the sprite names of their Images are
 * looked up in the atlas.
 */
#include "desktop/UiResources.h"

#include <algorithm>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Settings.h"
#include "platform/text/Json.h"
#include "platform/ui/UiTemplate.h"

namespace Desktop {
namespace {

// Every sprite an Image of the template's tree names.
void CollectSprites(const Engine::UiTemplateNode& node, std::vector<std::string>& out) {
    for (const Engine::Json::Value& component : node.components) {
        if (component.value("type", "") != "Image") continue;
        // An absent, non-string or empty sprite value is passed over, so an Image without a
        // picture is no error.
        if (const auto sprite = component.find("sprite"); sprite != component.end() && sprite->is_string() &&
                                                          !sprite->get<std::string>().empty())
            out.push_back(sprite->get<std::string>());
    }
    for (const Engine::UiTemplateNode& child : node.children) CollectSprites(child, out);
}

}  // namespace

std::filesystem::path UiResources::SpriteFolder(const Engine::Settings& settings) {
    const std::filesystem::path folder = settings.GetString("sprites.folder", "Sprites");
    return folder.is_absolute() ? folder : Engine::Assets::Root() / folder;
}

bool UiResources::Load(const Engine::Settings& settings, float scale, std::string& error) {
    return Locate(settings, error) && Prepare(scale, error) && Finish(scale, error);
}

bool UiResources::Locate(const Engine::Settings& settings, std::string& error) {
    spriteFolder = SpriteFolder(settings);
    return fontFiles.Load(settings, error);
}

bool UiResources::Prepare(float scale, std::string& error) {
    if (!fonts.Open(fontFiles, error)) return false;
    if (!RasteriseSprites(spriteFolder, scale, prepared, error)) {
        error = "sprites: " + error;
        return false;
    }
    return true;
}

bool UiResources::Finish(float scale, std::string& error) {
    // The comparison is exact: a sheet prepared at 1.5 is reused at 1.5 and rendered again at
    // 1.25.
    if (prepared.scale != scale && !RasteriseSprites(spriteFolder, scale, prepared, error)) {
        error = "sprites: " + error;
        return false;
    }
    sprites.Upload(std::move(prepared));
    prepared = {};
    // An empty text means success here, so error is overwritten even when nothing went wrong.
    error = MissingTemplateSprite(sprites);
    return error.empty();
}

std::string MissingTemplateSprite(const SpriteAtlas& atlas) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // A missing or unreadable folder sets ec, which ends the loop without a throw; the files found
    // until then are still checked.
    for (std::filesystem::directory_iterator it(Engine::Assets::Path("Popups"), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified; sorting makes the same missing sprite the one reported on
    // each run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    for (const auto& file : files) {
        // Through the template loader: its limits hold, and the popups find the parse kept.
        const auto loaded = Engine::UiTemplate::Load("Popups/" + file.stem().string());
        if (!loaded) continue;  // the popup that needs it reports the broken template
        names.clear();
        CollectSprites((*loaded)->Root(), names);
        for (const std::string& name : names)
            if (!atlas.Find(name))
                return "template " + file.filename().string() + " names sprite \"" + name + "\", which the sprite folder lacks";
    }
    return {};
}

}  // namespace Desktop
