/*
 * Resolves template paths to nodes and keeps one error text for the loader.
 */
#include "screens/popup/PopupBinder.h"

#include <fmt/format.h>

#include "platform/ui/UiFind.h"

namespace Corvan::Framework {

Engine::Node* PopupBinder::Find(std::string_view path) {
    // An empty path counts as missing here; only Fail takes it to mean the root.
    Engine::Node* node = path.empty() ? nullptr : Engine::UiFind(&root, path);
    if (!node) Fail(path, "no such node");
    return node;
}

void PopupBinder::Fail(std::string_view path, std::string_view reason) {
    // Later failures are dropped, so the message names the earliest cause.
    if (!error.empty()) return;
    const std::string node = path.empty() ? root.name : fmt::format("{}/{}", root.name, path);
    error = fmt::format("Template \"{}\", node \"{}\": {}", templatePath, node, reason);
}

}  // namespace Corvan::Framework
