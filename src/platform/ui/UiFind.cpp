// Walking a path of names down the node tree.
#include "platform/ui/UiFind.h"

namespace Engine {

Node* UiFind(Node* root, std::string_view path) {
    Node* node = root;
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        node = node->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

}  // namespace Engine
