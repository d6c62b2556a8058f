#include "desktop/UiResources.h"

#include <algorithm>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Settings.h"
#include "platform/text/Json.h"

namespace Desktop {
namespace {

// Every "sprite" of an Image component anywhere in a template's tree.
void CollectSprites(const Engine::Json::Value& node, std::vector<std::string>& out) {
    if (node.is_array()) {
        for (const auto& child : node) CollectSprites(child, out);
        return;
    }
    if (!node.is_object()) return;
    if (const auto sprite = node.find("sprite"); sprite != node.end() && sprite->is_string() && !sprite->get<std::string>().empty())
        out.push_back(sprite->get<std::string>());
    for (const auto& [key, value] : node.items()) CollectSprites(value, out);
}

}  // namespace

std::filesystem::path UiResources::SpriteFolder(const Engine::Settings& settings) {
    const std::filesystem::path folder = settings.GetString("sprites.folder", "Sprites");
    return folder.is_absolute() ? folder : Engine::Assets::Root() / folder;
}

bool UiResources::Load(const Engine::Settings& settings, float scale, std::string& error) {
    if (!fontFiles.Load(settings, error) || !fonts.Open(fontFiles, error)) return false;
    const std::filesystem::path folder = SpriteFolder(settings);
    if (!sprites.Build(folder, scale, error)) {
        error = "sprites: " + error;
        return false;
    }
    error = MissingTemplateSprite(Engine::Assets::Path("Popups"), sprites);
    return error.empty();
}

std::string MissingTemplateSprite(const std::filesystem::path& popups, const SpriteAtlas& atlas) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(popups, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    for (const auto& file : files) {
        const auto json = Engine::Json::ParseFile(file);
        if (!json) continue;  // the template loader reports a broken template
        names.clear();
        CollectSprites(*json, names);
        for (const std::string& name : names)
            if (!atlas.Find(name))
                return "template " + file.filename().string() + " names sprite \"" + name + "\", which the sprite folder lacks";
    }
    return {};
}

}  // namespace Desktop
