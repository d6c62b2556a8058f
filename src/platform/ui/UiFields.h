// The fields of one component object of an interface template, read by type, each bad value refused
// with the component's type and the field's key ("Image.color: expected a colour ..."). A component
// keeps its own default for every field the template leaves out.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Node.h"
#include "platform/text/Json.h"

namespace Engine {


// One name of an enumeration as templates write it.
template <class E>
struct UiName {
    const char* name;
    E value;
};

class UiFields {
public:
    // Work left until every component of the tree exists: each answers an error text, empty when done.
    using Deferred = std::vector<std::function<std::string()>>;

    // `object` is the component's JSON object; `root` the template's root node, which node references
    // start from; references to components are bound through `deferred`.
    UiFields(const Json::Value& object, std::string type, Node& root, Deferred& deferred)
        : object(object), type(std::move(type)), root(root), deferred(deferred) {}

    const Json::Value& Object() const { return object; }
    const std::string& Type() const { return type; }

    void Float(const char* key, float& out, float min = -std::numeric_limits<float>::max(),
               float max = std::numeric_limits<float>::max());
    void Int(const char* key, int& out, int min, int max);
    void Bool(const char* key, bool& out);
    void String(const char* key, std::string& out);
    void Vec2(const char* key, glm::vec2& out);
    void Vec4(const char* key, glm::vec4& out);
    // "#RRGGBB" or "#RRGGBBAA", each channel 00..FF read as 0..1.
    void Color(const char* key, glm::vec4& out);
    // A node by its path of names below the template's root ("" is the root itself).
    void NodeRef(const char* key, Node*& out);
    // The component T of the node at a path, given to `bind` once every component of the tree exists
    // (a reference may name a component listed later); `what` names T for messages ("a ToggleGroup").
    template <class T, class Bind>
    void ComponentRef(const char* key, const char* what, Bind bind);

    template <class E, std::size_t N>
    void Enum(const char* key, E& out, const std::array<UiName<E>, N>& names) {
        const Json::Value* value = Take(key);
        if (!value) return;
        if (value->is_string())
            for (const UiName<E>& n : names)
                if (*value == n.name) {
                    out = n.value;
                    return;
                }
        std::string wanted = "expected one of";
        for (std::size_t i = 0; i < names.size(); ++i) wanted += (i ? ", " : " ") + std::string(names[i].name);
        Refuse(key, wanted, *value);
    }

    // Refuses the component with `reason` about the field `key` (empty: about the whole component).
    void Fail(std::string_view key, std::string_view reason);
    bool Failed() const { return !error.empty(); }
    // The first problem: a refused value, else a key the component has no field for.
    std::string Problem() const;

private:
    // The value of `key`, counted as read; null when the key is absent or an earlier field failed.
    const Json::Value* Take(const char* key);
    void Refuse(const char* key, std::string_view expected, const Json::Value& found);
    std::string Refusal(const char* key, std::string_view expected, const Json::Value& found) const;
    Node* Resolve(const char* key, const Json::Value& value);

    const Json::Value& object;
    std::string type;
    Node& root;
    Deferred& deferred;
    std::vector<std::string_view> read;
    std::string error;
};

template <class T, class Bind>
void UiFields::ComponentRef(const char* key, const char* what, Bind bind) {
    const Json::Value* value = Take(key);
    if (!value) return;
    Node* node = Resolve(key, *value);
    if (!node) return;
    std::string missing = Refusal(key, std::string("expected the path of a node with ") + what, *value);
    deferred.push_back([node, bind = std::move(bind), missing = std::move(missing)]() -> std::string {
        T* component = node->GetComponent<T>();
        if (!component) return missing;
        bind(component);
        return {};
    });
}

}  // namespace Engine
