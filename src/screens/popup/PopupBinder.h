// Binds a popup's named fields to the nodes and components of its template by path below the root.
// The first failure is kept as the template loader words its own: Template "<path>", node "<node path>": <reason>.
#pragma once

#include <string>
#include <string_view>

#include "framework/singleton/TypeName.h"
#include "platform/scene/Node.h"

namespace Corvan::Framework {

class PopupBinder {
public:
    PopupBinder(std::string templatePath, Engine::Node& root) : templatePath(std::move(templatePath)), root(root) {}

    Engine::Node& Root() const { return root; }

    // The node at `path` ("Panel/ButtonClose"); null and a failure when missing.
    Engine::Node* Find(std::string_view path);

    void Bind(std::string_view path, Engine::Node*& field) { field = Find(path); }

    // The component C on the node at `path`; null and a failure when missing.
    template <class C>
    void Bind(std::string_view path, C*& field) {
        field = nullptr;
        Engine::Node* node = Find(path);
        if (!node) return;
        field = node->GetComponent<C>();
        if (!field) Fail(path, "no " + ClassName<C>() + " component");
    }

    void Fail(std::string_view path, std::string_view reason);
    bool Ok() const { return error.empty(); }
    const std::string& Error() const { return error; }

private:
    std::string templatePath;
    Engine::Node& root;
    std::string error;
};

}  // namespace Corvan::Framework
