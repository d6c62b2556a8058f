// How a popup's resource path ("Popups/<Key>") becomes nodes: the interface template files by
// default; a test or a tool may put another source into the world's services.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Node.h"
#include "platform/text/Json.h"

namespace Corvan::Framework {

struct PopupTemplate {
    Engine::Node* root = nullptr;   // built as the last child of the parent; null on error
    Engine::Json::Value settings;   // the template's "popup" object (null when it has none)
    std::string error;              // template, node path and reason
};

struct PopupTemplateSource {
    std::function<PopupTemplate(const std::string& path, Engine::Node* parent)> build;
};

// Builds `path` under `parent` through the current world's source, else from the template files (with
// the screens' components registered).
PopupTemplate BuildPopupTemplate(const std::string& path, Engine::Node* parent);

}  // namespace Corvan::Framework
