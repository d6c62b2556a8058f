// The popups of one scene: the registry by key, creation from templates, stacking in the container's
// child order (the last child is on top), and the one shared close mask that covers a dialog while it
// hides and sits lowered under the top dialog otherwise.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/events/BaseEvent.h"
#include "screens/popup/BaseManager.h"

namespace Corvan::Framework {

class BasePopup;

class PopupManager : public BaseManager {
public:
    // Adds a popup class's component to a freshly built template root.
    using AddPopupFn = BasePopup* (*)(Engine::Node& root);

    // The current scene's manager; null once that scene is gone.
    static PopupManager* Instance() { return instance.Get(); }

    std::unordered_map<std::string, Engine::Handle<Engine::Node>> popupsDict;
    Engine::Handle<Engine::Node> maskCloseRef;
    Engine::Node* subPopupManager = nullptr;  // children registered as sub-popups
    // A popup was shown (that popup), or a hide completed (the top page when active, else null).
    BaseEvent<BasePopup*> OnPopupChanged;
    BaseEvent<> OnOtherPopupChanged;

    // The registered node of `key` moved on top, or a new one built from "Popups/<key>" as the last
    // child of Group, with `add` putting its class on it. Null (logged) when the template cannot be
    // built or bound.
    Engine::Node* CreatePopup(std::string_view key, AddPopupFn add);
    void DestroyPopup(Engine::Node* popup);
    void CallWhenActivePopup(BasePopup* popup);

    // The mask protocol, called by BasePopup. Each makes the mask when the scene has none yet.
    void ShowMaskClose(Engine::Node* popup);
    void OnHidePopup(BasePopup& popup);
    void HidePopupComplete(BasePopup& popup);
    // Lowers the mask where it is: first child of its parent, inactive.
    void LowerMask();

    static void LogNoManager(std::string_view key);

protected:
    void Awake() override;
    // Registration at scene start: the popups already under the manager, then the sub-popups.
    void GetAllChilds() override;

private:
    void RegisterChildren(Engine::Node* container, bool sub);
    // The scene's mask, made under `owner` from "Popups/MaskClose" on first need (null when it cannot be).
    Engine::Node* MaskClose(Engine::Node* owner);
    struct TopPopups {
        BasePopup* page = nullptr;
        BasePopup* dialog = nullptr;
    };
    // From the top child down, passing over `closing`: the first page met, up to the first dialog met.
    static TopPopups ScanTop(Engine::Node* container, bool otherClearsDialog, const BasePopup* closing);

    static inline Engine::Handle<PopupManager> instance;
};

}  // namespace Corvan::Framework
