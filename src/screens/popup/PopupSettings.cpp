/*
 * Copies the popup section of a template onto the popup's fields. The section is walked key by
 * key; each key goes to a reader that checks the value's shape and either writes the field or
 * records a failure on the binder. The walk stops at the first failure and undoes nothing, so the
 * caller has to discard the popup then, as CreatePopup does. Keys that are absent leave the class
 * defaults in place.
 */
#include "screens/popup/PopupSettings.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "platform/tween/EaseName.h"
#include "platform/ui/UiValues.h"
#include "screens/popup/UIAnimationConfig.h"

namespace Corvan::Framework {
namespace {

using json = Engine::Json::Value;

// Reads one key; returns false (with a failure on the binder) when its value has the wrong shape.
class SectionReader {
public:
    // Success shows only in the binder, as the readers return nothing. Flag, Seconds, EaseName and
    // Scale leave `out` as it was on a bad value; NodePath and Animations may already have changed
    // it.
    explicit SectionReader(PopupBinder& binder) : binder(binder) {}

    void Flag(const json& value, const std::string& key, bool& out) {
        if (value.is_boolean()) out = value.get<bool>();
        else Bad(key, "true or false");
    }
    void Seconds(const json& value, const std::string& key, float& out) {
        // Both ends are allowed: 0 and 60 pass, -1 and 60.5 fail. Whole numbers are accepted as
        // well.
        if (value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 60) out = value.get<float>();
        else Bad(key, "seconds from 0 to 60");
    }
    void EaseName(const json& value, const std::string& key, Engine::Ease& out) {
        // A value that is not a string and a name that does not parse both end as an empty
        // optional, with the same message.
        const auto ease = value.is_string() ? Engine::ParseEase(value.get<std::string>()) : std::nullopt;
        if (ease) out = *ease;
        else Bad(key, "an ease name such as \"Linear\" or \"OutBack\"");
    }
    void Scale(const json& value, const std::string& key, glm::vec3& out) {
        if (!value.is_array() || value.size() < 2 || value.size() > 3) return Bad(key, "[x, y] or [x, y, z]");
        // Starting from ones gives a two-entry list a z of 1: [0.5, 0.5] becomes (0.5, 0.5, 1).
        glm::vec3 v(1.0f);
        for (size_t i = 0; i < value.size(); ++i) {
            const std::optional<float> n = Engine::UiValues::Number(value[i]);
            if (!n) return Bad(key, "[x, y] or [x, y, z]");
            v[static_cast<int>(i)] = *n;
        }
        // Written only once every entry has been read, so a bad third entry cannot leave a
        // half-changed scale.
        out = v;
    }
    void NodePath(const json& value, const std::string& key, Engine::Node*& out) {
        // A path that finds no node sets the field to null, and the binder records that failure
        // itself.
        if (value.is_string()) binder.Bind(value.get<std::string>(), out);
        else Bad(key, "a node path");
    }
    void Animations(const json& value, const std::string& key, std::vector<UIAnimationConfig*>& out) {
        out.clear();
        if (!value.is_array()) return Bad(key, "a list of node paths");
        for (const json& entry : value) {
            if (!entry.is_string()) return Bad(key, "a list of node paths");
            UIAnimationConfig* config = nullptr;
            binder.Bind(entry.get<std::string>(), config);
            // An unresolved path adds a null entry; the failure is on the binder by then, and
            // PlayIntro and PlayOutro skip nulls anyway.
            out.push_back(config);
        }
    }

private:
    void Bad(const std::string& key, std::string_view expected) {
        // The empty path puts the failure on the root node. An animDuration of 90 reads
        // "popup.animDuration: expected seconds from 0 to 60".
        binder.Fail("", fmt::format("popup.{}: expected {}", key, expected));
    }
    PopupBinder& binder;
};

}  // namespace

void ApplyPopupSettings(BasePopup& popup, const json& section, PopupBinder& binder) {
    // A template without this section is valid and keeps the defaults; any other non-object is a
    // failure.
    if (section.is_null()) return;
    if (!section.is_object()) return binder.Fail("", "popup: expected an object");
    SectionReader read(binder);
    for (const auto& [key, value] : section.items()) {
        if (key == "ignoreMaskClose") read.Flag(value, key, popup.ignoreMaskClose);
        else if (key == "isIntro") read.Flag(value, key, popup.isIntro);
        else if (key == "Intro_Animations") read.Animations(value, key, popup.Intro_Animations);
        else if (key == "isOutro") read.Flag(value, key, popup.isOutro);
        else if (key == "outroDuration") read.Seconds(value, key, popup.outroDuration);
        else if (key == "Outro_Animations") read.Animations(value, key, popup.Outro_Animations);
        else if (key == "isScaleBG") read.Flag(value, key, popup.isScaleBG);
        else if (key == "bgScale") read.NodePath(value, key, popup.bgScale);
        else if (key == "animShow") read.EaseName(value, key, popup.animShow);
        else if (key == "animHide") read.EaseName(value, key, popup.animHide);
        else if (key == "animDuration") read.Seconds(value, key, popup.animDuration);
        else if (key == "customScale") read.Scale(value, key, popup.customScale);
        else binder.Fail("", fmt::format("popup.{}: unknown setting", key));
        // Checked after each key, so no further fields are written once one has failed.
        if (!binder.Ok()) return;
    }
}

}  // namespace Corvan::Framework
