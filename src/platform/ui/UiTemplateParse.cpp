// Reading a template's JSON into its node tree, within the limits of depth, node count and name size.
#include <fmt/format.h>

#include "platform/text/Excerpt.h"
#include "platform/ui/UiTemplate.h"
#include "platform/ui/UiValues.h"

namespace Engine {
namespace {

// Recursive reader with one instance per template, since the node count runs over the whole tree.
// The first problem is kept in `error` and false travels up through every level. `owner` is used
// only for its path and its message format, so its path must be set before parsing starts.
class Parser {
public:
    explicit Parser(const UiTemplate& owner) : owner(owner) {}

    // Reads the node `json` at `depth` into `out`; the parent's path is `parentPath`.
    bool Node(const Json::Value& json, const std::string& parentPath, int depth, UiTemplateNode& out, bool isRoot) {
        // The node has no path of its own yet, so this message and those of ReadName name the
        // parent.
        if (!json.is_object()) return Fail(parentPath, fmt::format("a node is an object, found {}", UiValues::Found(json)));
        // Comes before the other checks because they put out.path into their messages.
        if (!ReadName(json, parentPath, out, isRoot)) return false;
        // The root counts as 1, so depth 32 passes and 33 fails. Checking on entry also bounds the
        // recursion of this function.
        if (depth > UiTemplate::MaxDepth)
            return Fail(out.path, fmt::format("nodes nested deeper than {} levels", UiTemplate::MaxDepth));
        // Counts across all branches: the 2000th node is accepted and the 2001st refused.
        if (++nodes > UiTemplate::MaxNodes) return Fail(out.path, fmt::format("more than {} nodes", UiTemplate::MaxNodes));
        // A node's own keys are read before its children, so a mistake in the parent is reported
        // ahead of one further down.
        for (const auto& [key, value] : json.items()) {
            if (key == "name") continue;
            // The root may carry objects for the layers above ("popup").
            if (Field(key, value, out) == Key::Unknown && !(isRoot && value.is_object()))
                return Fail(out.path, fmt::format("{}: no such key", Strings::Quote(key)));
            // Field answers Read even for a known key with a bad value; only `error` tells the two
            // apart.
            if (!error.empty()) return false;
        }
        if (const auto it = json.find("children"); it != json.end()) {
            if (!it->is_array()) return Fail(out.path, "children: expected an array of nodes, found " + UiValues::Found(*it));
            // The reference from emplace_back stays valid during the recursive call, because this
            // vector grows again only after the call returns.
            for (const Json::Value& child : *it)
                if (!Node(child, out.path, depth + 1, out.children.emplace_back(), false)) return false;
        }
        return true;
    }

    const std::string& Error() const { return error; }

private:
    // Keeps the first message and ignores later ones. It returns false so that callers can fail in
    // one statement; the void readers drop the result and rely on `error`.
    bool Fail(const std::string& nodePath, std::string_view reason) {
        if (error.empty()) error = owner.Message(nodePath, reason);
        return false;
    }

    bool ReadName(const Json::Value& json, const std::string& parentPath, UiTemplateNode& out, bool isRoot) {
        const auto it = json.find("name");
        if (it == json.end()) {
            if (!isRoot) return Fail(parentPath, "a child has no \"name\"");
            // A root without a name takes the last part of the resource path:
            // "Popups/PopupLoading" gives "PopupLoading", and a path without a slash is used
            // whole.
            const std::size_t slash = owner.Path().rfind('/');
            out.name = owner.Path().substr(slash == std::string::npos ? 0 : slash + 1);
        } else if (!it->is_string()) {
            return Fail(parentPath, "name: expected a text, found " + UiValues::Found(*it));
        } else {
            out.name = it->get<std::string>();
        }
        // Applies to the name derived from the path too. The length is in bytes, so accented
        // letters count more than once in UTF-8. A slash inside a name would make the node
        // unreachable, since lookups split paths at it.
        if (out.name.empty() || out.name.size() > UiTemplate::MaxNameBytes || out.name.find('/') != std::string::npos)
            return Fail(parentPath, fmt::format("name {}: expected 1 to {} bytes without a '/'", Strings::Quote(out.name),
                                                UiTemplate::MaxNameBytes));
        out.path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        return true;
    }

    enum class Key { Read, Unknown };

    // Reads one key of a node into `out`, setting `error` when its value is bad.
    Key Field(const std::string& key, const Json::Value& value, UiTemplateNode& out) {
        // Only marks the key as known; Node reads the children itself after this loop is done.
        if (key == "children") return Key::Read;
        if (key == "rect") Rect(value, out);
        else if (key == "active") Active(value, out);
        else if (key == "scale") Scale(value, out);
        else if (key == "rotation") Rotation(value, out);
        else if (key == "components") Components(value, out);
        else return Key::Unknown;
        return Key::Read;
    }

    void Active(const Json::Value& value, UiTemplateNode& out) {
        if (value.is_boolean()) out.active = value.get<bool>();
        else Fail(out.path, "active: expected true or false, found " + UiValues::Found(value));
    }

    void Scale(const Json::Value& value, UiTemplateNode& out) {
        if (const std::optional<glm::vec2> scale = UiValues::Vec2(value)) out.scale = *scale;
        else Fail(out.path, "scale: expected two numbers [x, y], found " + UiValues::Found(value));
    }

    void Rotation(const Json::Value& value, UiTemplateNode& out) {
        if (const std::optional<float> degrees = UiValues::Number(value)) out.rotation = *degrees;
        else Fail(out.path, "rotation: expected a number, found " + UiValues::Found(value));
    }

    void Rect(const Json::Value& value, UiTemplateNode& out) {
        if (!value.is_object()) {
            Fail(out.path, "rect: expected an object, found " + UiValues::Found(value));
            return;
        }
        for (const auto& [key, field] : value.items()) {
            // Picks the optional to fill, so the five fields share one check and one message. A
            // new rect field needs a line here and a matching one in Place, which copies it to the
            // RectTransform.
            std::optional<glm::vec2>* slot = key == "anchorMin" ? &out.anchorMin
                                             : key == "anchorMax" ? &out.anchorMax
                                             : key == "pivot"     ? &out.pivot
                                             : key == "pos"       ? &out.pos
                                             : key == "size"      ? &out.size
                                                                  : nullptr;
            if (!slot) {
                Fail(out.path, fmt::format("rect.{}: no such field", Strings::Excerpt(key)));
                return;
            }
            *slot = UiValues::Vec2(field);
            if (!*slot) {
                Fail(out.path, fmt::format("rect.{}: expected two numbers [x, y], found {}", key, UiValues::Found(field)));
                return;
            }
        }
    }

    void Components(const Json::Value& value, UiTemplateNode& out) {
        if (!value.is_array()) {
            Fail(out.path, "components: expected an array, found " + UiValues::Found(value));
            return;
        }
        for (const Json::Value& component : value) {
            // For anything but an object, end() is just a placeholder. The condition below tests
            // is_object first, so `type` is compared and dereferenced only when it came from find.
            const auto type = component.is_object() ? component.find("type") : component.end();
            if (!component.is_object() || type == component.end() || !type->is_string()) {
                Fail(out.path, "components: expected objects with a \"type\" text, found " + UiValues::Found(component));
                return;
            }
            // Copied whole, with only "type" checked. Unknown component names and bad fields
            // therefore pass Parse and come to light in Instantiate, where the registry is at
            // hand.
            out.components.push_back(component);
        }
    }

    const UiTemplate& owner;
    int nodes = 0;
    std::string error;
};

}  // namespace

Outcome<UiTemplate> UiTemplate::Parse(std::string_view text, std::string path) {
    UiTemplate parsed;
    // Set first, because the messages below and the parser's all quote it.
    parsed.path = std::move(path);
    if (text.size() > MaxFileBytes)
        return Outcome<UiTemplate>::Fail(fmt::format("Template {}: {} bytes, more than the {} a template may have",
                                                     Strings::Quote(parsed.path), text.size(), MaxFileBytes));
    Outcome<Json::Value> json = Json::Parse(text);
    if (!json) return Outcome<UiTemplate>::Fail(fmt::format("Template {}: {}", Strings::Quote(parsed.path), json.error));
    Parser parser(parsed);
    // A failed parse returns only the text; the partly filled `parsed` is dropped here.
    if (!parser.Node(*json, "", 1, parsed.root, true)) return Outcome<UiTemplate>::Fail(parser.Error());
    // Parser.Node has already refused unknown root keys that are not objects, so the objects left
    // are the extras. "rect" is the node key that itself must hold an object and is skipped;
    // another such key would have to be skipped here as well.
    for (const auto& [key, value] : json->items())
        if (value.is_object() && key != "rect") parsed.extras.emplace(key, value);
    return Outcome<UiTemplate>::Ok(std::move(parsed));
}

// The pointer leads into this template's map, so it must not be kept longer than the template.
const Json::Value* UiTemplate::Extra(std::string_view name) const {
    const auto it = extras.find(name);
    return it == extras.end() ? nullptr : &it->second;
}

// An empty node path leaves the node part out. The longest path the parser builds is 32 names of
// 64 bytes and 31 slashes, 2079 bytes, which is below the 4096 passed to Quote.
std::string UiTemplate::Message(std::string_view nodePath, std::string_view reason) const {
    if (nodePath.empty()) return fmt::format("Template {}: {}", Strings::Quote(path), reason);
    return fmt::format("Template {}, node {}: {}", Strings::Quote(path), Strings::Quote(nodePath, 4096), reason);
}

}  // namespace Engine
