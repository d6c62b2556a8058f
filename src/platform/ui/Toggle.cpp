// Flipping toggles, alone and in exclusive groups.
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Engine {

ToggleGroup* Toggle::Group() const { return group.Get(); }

// Leaving the old group comes first, so a toggle is listed in one group at most. A toggle that is
// on when it joins wins over the group's current one; null just leaves the group.
void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group.Get()) old->Remove(*this);
    group = newGroup;
    if (newGroup) {
        newGroup->Add(*this);
        if (isOn) newGroup->TurnOthersOff(*this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* inGroup = group.Get();
    // The request is turned back into "on", so nothing counts as changed and no callback runs.
    if (!on && isOn && inGroup && !inGroup->allowSwitchOff && inGroup->ActiveToggle() == this) on = true;
    const bool changed = on != isOn;
    isOn = on;
    UpdateGraphic();
    // The state is stored before any callback runs. The others' callbacks come before this
    // toggle's own, and they run even when notify is false.
    if (on && inGroup) inGroup->TurnOthersOff(*this);
    if (changed && notify) onValueChanged.Invoke(isOn);
}

void Toggle::UpdateGraphic() {
    if (Graphic* check = graphic.Get()) check->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* inGroup = group.Get()) inGroup->Remove(*this);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Handle<Toggle>& toggle : toggles)
        if (Toggle* t = toggle.Get(); t && t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff;
    // Without this, Set would refuse to turn off the group's active toggle.
    allowSwitchOff = true;
    for (const Handle<Toggle>& toggle : toggles)
        if (Toggle* t = toggle.Get()) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::Add(Toggle& toggle) {
    if (std::find(toggles.begin(), toggles.end(), Handle<Toggle>(&toggle)) == toggles.end()) toggles.emplace_back(&toggle);
}

void ToggleGroup::Remove(const Toggle& toggle) {
    // Handles whose toggle no longer exists are dropped along the way.
    std::erase_if(toggles, [&](const Handle<Toggle>& t) { return t.Id() == toggle.Id() || !t; });
}

void ToggleGroup::TurnOthersOff(const Toggle& on) {
    for (const Handle<Toggle>& toggle : toggles) {
        Toggle* t = toggle.Get();
        if (t && t != &on && t->IsOn()) {
            // The field is written directly because Set could refuse: while two toggles are on,
            // the earlier one in the list is the active one and would stay on.
            t->isOn = false;
            t->UpdateGraphic();
            t->onValueChanged.Invoke(false);
        }
    }
}

}  // namespace Engine
