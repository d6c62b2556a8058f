// Building a template's tree: the nodes and their rects first, so that components can name any node
// of the template, then the components in template order, parents before children.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Node.h"
#include "platform/text/Excerpt.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponentRegistry.h"
#include "platform/ui/UiFind.h"
#include "platform/ui/UiTemplate.h"

namespace Engine {
namespace {

// An optional the template left unset keeps the RectTransform's own default, so absent and zero
// are different things here.
void Place(Node& node, const UiTemplateNode& desc) {
    RectTransform* rect = node.AddComponent<RectTransform>();
    if (desc.anchorMin) rect->anchorMin = *desc.anchorMin;
    if (desc.anchorMax) rect->anchorMax = *desc.anchorMax;
    if (desc.pivot) rect->pivot = *desc.pivot;
    if (desc.pos) rect->anchoredPosition = *desc.pos;
    if (desc.size) rect->sizeDelta = *desc.size;
    node.localScale = {desc.scale.x, desc.scale.y, 1.0f};
    node.localRotation = glm::angleAxis(glm::radians(desc.rotation), glm::vec3(0.0f, 0.0f, 1.0f));
}

// Creates the nodes below `node` as `desc` lists them; children start inactive where the template says.
void CreateNodes(Node& node, const UiTemplateNode& desc) {
    Place(node, desc);
    // Template order matters: the component pass pairs GetChild(i) with desc.children[i]. A
    // factory that inserted or reordered children would make the later components land on the
    // wrong nodes.
    for (const UiTemplateNode& childDesc : desc.children) {
        Node* child = Node::Create(childDesc.name, &node);
        if (!childDesc.active) child->SetActive(false);
        CreateNodes(*child, childDesc);
    }
}

}  // namespace

Outcome<Node*> UiTemplate::Instantiate(Node* parent) const {
    const UiComponentRegistry& registry = UiComponentRegistry::Current();
    // Built as an inactive root of the scene: no component wakes before the whole tree stands, and a
    // failed tree never shows under `parent`.
    Node* instance = Node::Create(root.name);
    instance->SetActive(false);
    CreateNodes(*instance, root);

    std::string error;
    // Bindings queued while components are added. They run once every component of the tree
    // exists, so a reference may point forward to a node later in the template.
    UiFields::Deferred deferred;
    std::vector<const std::string*> deferredAt;  // the node path of each deferred binding
    // The lambda receives itself as `self` because it cannot name itself while being defined. A
    // non-empty `error` stops the whole walk, not just the current node.
    const auto addComponents = [&](const auto& self, Node& node, const UiTemplateNode& desc) -> void {
        for (const Json::Value& component : desc.components) {
            // Relies on the parser having kept only objects whose "type" is a text.
            const std::string& type = component["type"].get_ref<const std::string&>();
            const UiComponentRegistry::Factory* factory = registry.Find(type);
            if (!factory) {
                error = Message(desc.path, fmt::format("unknown component {}", Strings::Quote(type)));
                return;
            }
            UiFields fields(component, type, *instance, deferred);
            std::string refused = (*factory)(node, fields);
            // The factory's own refusal comes first; a field problem is reported only when the
            // factory had none.
            if (refused.empty()) refused = fields.Problem();
            // Keeps deferredAt as long as `deferred`. With 2 bindings queued before and 3 added by
            // this component, entries 2 to 4 get this node's path. The pointers lead into the
            // template, which outlives the call.
            deferredAt.resize(deferred.size(), &desc.path);
            if (!refused.empty()) {
                error = Message(desc.path, refused);
                return;
            }
        }
        for (std::size_t i = 0; i < desc.children.size() && error.empty(); ++i)
            self(self, *node.GetChild(static_cast<int>(i)), desc.children[i]);
    };
    addComponents(addComponents, *instance, root);
    // The first binding that refuses ends the loop, and its message names the node that queued it.
    for (std::size_t i = 0; i < deferred.size() && error.empty(); ++i)
        if (std::string refused = deferred[i](); !refused.empty()) error = Message(*deferredAt[i], refused);
    if (!error.empty()) {
        Destroy(instance);
        return Outcome<Node*>::Fail(std::move(error));
    }
    // Attached before activation, so components wake with their final parent above them. Until
    // here `parent` has not been touched, which is why a failure only has to destroy the instance.
    if (parent) instance->SetParent(parent, false);
    // A template whose root says "active": false is returned inactive, and the caller has to show
    // it.
    if (root.active) instance->SetActive(true);
    return Outcome<Node*>::Ok(instance);
}

// Walks one name at a time so that the message can say which step failed. An empty path answers
// the instance itself.
Outcome<Node*> UiTemplate::Require(Node* instance, std::string_view wanted) const {
    if (!instance) return Outcome<Node*>::Fail(Message("", "no instance to look in"));
    Node* node = instance;
    std::size_t at = 0;
    while (at < wanted.size()) {
        // The last name has no slash, so npos is capped to the length. For "Panel/Close" the slash
        // is 5, then 11; `at` goes 0, 6, 12 and the loop ends. "Panel/" ends with `at` at 6 and
        // answers Panel.
        const std::size_t slash = std::min(wanted.find('/', at), wanted.size());
        Node* child = node->Find(wanted.substr(at, slash - at));
        if (!child) {
            // The names already passed, without their last slash: when "Close" is missing in
            // "Panel/Close", `at` is 6 and the first 5 characters give "Panel" below the root's
            // name.
            const std::string below = at == 0 ? root.name : root.name + "/" + std::string(wanted.substr(0, at - 1));
            return Outcome<Node*>::Fail(Message(root.name + "/" + std::string(wanted),
                                                fmt::format("no node {} under {}", Strings::Quote(wanted.substr(at, slash - at)),
                                                            Strings::Quote(below, 4096))));
        }
        node = child;
        at = slash + 1;
    }
    return Outcome<Node*>::Ok(node);
}

}  // namespace Engine
