/*
 * Builds the scene the popup tests share: a canvas, a popup manager under it and a template source
 * that makes node trees in code. The source is registered before the manager exists and looks up
 * its settings on each call, so templates a test adds later are found.
 */
#include "PopupFixture.h"

#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/popup/UIButton.h"

using Corvan::Framework::PopupTemplate;
using Corvan::Framework::PopupTemplateSource;

namespace {

// A node with a rect centred in its parent; a size of 0 stretches it over the parent.
Engine::Node* RectNode(const char* name, Engine::Node* parent, glm::vec2 size = {0, 0}) {
    Engine::Node* node = Engine::Node::Create(name, parent);
    auto* rect = node->AddComponent<Engine::RectTransform>();
    if (size == glm::vec2(0)) rect->SetAnchors({0, 0}, {1, 1});
    // With the anchors at the parent's corners a zero sizeDelta means exactly the parent's size.
    rect->sizeDelta = size;
    return node;
}

}  // namespace

PopupFixture::PopupFixture() {
    templates["Popups/MaskClose"] = nullptr;
    world.services.Emplace<PopupTemplateSource>(PopupTemplateSource{[this](const std::string& path, Engine::Node* parent) {
        auto found = templates.find(path);
        // Uses find, since operator[] would add the missing path and turn the error into an empty
        // template.
        if (found == templates.end()) return PopupTemplate{nullptr, {}, path + ": no such template"};
        // The root is named after the part behind the slash: "Popups/DialogA" gives "DialogA".
        Engine::Node* root = RectNode(path.substr(path.find('/') + 1).c_str(), parent);
        root->AddComponent<Engine::Image>()->color = {0, 0, 0, 0.5f};
        if (path != "Popups/MaskClose") {
            Engine::Node* panel = RectNode("Panel", root, {600, 600});
            panel->AddComponent<Engine::Image>();
            RectNode("Content", panel, {400, 200});
            Engine::Node* close = RectNode("ButtonClose", panel, {200, 100});
            close->AddComponent<Engine::Image>();
            close->AddComponent<Corvan::Framework::UIButton>();
        }
        return PopupTemplate{root, found->second, {}};
    }});
    canvas = world.CreateNode("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    manager = RectNode("PopupManager", canvas)->AddComponent<Corvan::Framework::PopupManager>();
    Engine::Time::SetTimeScale(0);
}
