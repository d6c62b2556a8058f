#include "screens/popup/PopupBinder.h"

namespace Corvan::Framework {
namespace {

Engine::Node* FindPath(Engine::Node& root, std::string_view path) {
    Engine::Node* at = &root;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        at = at->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

}  // namespace

Engine::Node* PopupBinder::Find(std::string_view path) {
    Engine::Node* node = path.empty() ? nullptr : FindPath(root, path);
    if (!node) Fail(path, "no such node");
    return node;
}

void PopupBinder::Fail(std::string_view path, std::string_view reason) {
    if (!error.empty()) return;
    error = templatePath + ": " + root.name;
    if (!path.empty()) error += "/" + std::string(path);
    error += ": " + std::string(reason);
}

}  // namespace Corvan::Framework
