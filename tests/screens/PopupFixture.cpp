#include "PopupFixture.h"

#include "platform/core/Time.h"

using Corvan::Framework::PopupTemplate;
using Corvan::Framework::PopupTemplateSource;

PopupFixture::PopupFixture() {
    templates["Popups/MaskClose"] = nullptr;
    world.services.Emplace<PopupTemplateSource>(PopupTemplateSource{[this](const std::string& path, Engine::Node* parent) {
        auto found = templates.find(path);
        if (found == templates.end()) return PopupTemplate{nullptr, {}, path + ": no such template"};
        Engine::Node* root = world.CreateNode(path.substr(path.find('/') + 1), parent);
        if (path != "Popups/MaskClose") {
            Engine::Node* panel = world.CreateNode("Panel", root);
            world.CreateNode("Content", panel);
            world.CreateNode("ButtonClose", panel);
        }
        return PopupTemplate{root, found->second, {}};
    }});
    canvas = world.CreateNode("Canvas");
    manager = world.CreateNode("PopupManager", canvas)->AddComponent<Corvan::Framework::PopupManager>();
    Engine::Time::SetTimeScale(0);
}
