// An on/off switch flipped by a click while interactable; its graphic (a check mark) shows while it
// is on. Toggles of one group are exclusive: turning one on turns the others off.
#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiValueEvent.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Handle<Graphic> graphic;  // enabled exactly while the toggle is on
    UiValueEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Sets the state; callbacks run when it changed. In a group that allows no switch-off, the toggle
    // that is on stays on.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool isOn = false;
    Handle<ToggleGroup> group;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;  // whether the toggle that is on may be clicked off

    // The first toggle of the group that is on, or null.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(const Toggle& toggle);
    void TurnOthersOff(const Toggle& on);

    std::vector<Handle<Toggle>> toggles;
};

}  // namespace Engine
