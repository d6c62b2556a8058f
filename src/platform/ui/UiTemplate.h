// Interface templates: one JSON file per popup (assets/<resource path>.json) describing a node tree,
// its rectangles and its components, parsed once per world and instantiated on demand. A template is
// content: every problem comes back as text naming the template, the node path and the reason, and
// nothing is half-built. docs/engine.md has the file's shape and every component's fields.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Node.h"
#include "platform/text/Json.h"
#include "platform/text/Outcome.h"

namespace Engine {

// One node of a parsed template.
struct UiTemplateNode {
    std::string name;
    std::string path;  // names from the template's root, for messages ("PopupLoading/Panel")
    std::optional<glm::vec2> anchorMin, anchorMax, pivot, pos, size;
    bool active = true;
    glm::vec2 scale{1.0f};
    float rotation = 0;                   // degrees about the view axis
    std::vector<Json::Value> components;  // objects with a "type"
    std::vector<UiTemplateNode> children;
};

class UiTemplate {
public:
    static constexpr int MaxDepth = 32;         // nodes from the root down, the root counting 1
    static constexpr int MaxNodes = 2000;
    static constexpr std::size_t MaxNameBytes = 64;
    static constexpr std::size_t MaxFileBytes = 2u << 20;

    // The template at resource path `path` ("Popups/PopupLoading" reads assets/Popups/PopupLoading.json),
    // parsed on the first call in this world and kept; a failure is kept too and answered again.
    static Outcome<const UiTemplate*> Load(std::string_view path);

    // Parses `text` as the template called `path` (for messages).
    static Outcome<UiTemplate> Parse(std::string_view text, std::string path);

    // Builds the tree under `parent` (a root of the active scene when null) with the components of the
    // world's registry and answers its root. On a failure nothing stays under `parent`.
    Outcome<Node*> Instantiate(Node* parent) const;

    // A top-level object the engine does not read ("popup"), for the layers above; null when absent.
    const Json::Value* Extra(std::string_view name) const;

    // The node at `path` below an instance's root, or a message naming this template, the path and
    // what is missing: the popup framework binds its fields with it.
    Outcome<Node*> Require(Node* instance, std::string_view path) const;

    const std::string& Path() const { return path; }
    const UiTemplateNode& Root() const { return root; }

    // "Template \"<path>\", node \"<node path>\": <reason>".
    std::string Message(std::string_view nodePath, std::string_view reason) const;

private:
    std::string path;
    UiTemplateNode root;
    std::map<std::string, Json::Value, std::less<>> extras;
};

}  // namespace Engine
