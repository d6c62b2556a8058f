/*
 * Keeps a scene's popups: each is built from its template on first use, registered by name and
 * stacked through sibling order. One shared mask node moves between them: it is raised over a
 * popup when an animated hide begins, lowered when the hide ends, and then handed to the dialog
 * found by scanning from the top. Shows and completed hides are announced through OnPopupChanged.
 */
#include "screens/popup/PopupManager.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "screens/popup/BasePopup.h"
#include "screens/popup/PopupBinder.h"
#include "screens/popup/PopupSettings.h"
#include "screens/popup/PopupTemplates.h"

namespace Corvan::Framework {
namespace {

constexpr const char* kMaskClosePath = "Popups/MaskClose";

// First child of its parent, inactive: under the content of the popup that holds it.
void Lower(Engine::Node& mask) {
    mask.SetSiblingIndex(0);
    mask.SetActive(false);
}

}  // namespace

void PopupManager::Awake() {
    BaseManager::Awake();
    // Published last, after the popups already in the scene are registered; the Awake of a later
    // manager replaces it.
    instance = this;
}

void PopupManager::GetAllChilds() {
    RegisterChildren(node(), false);
    if (subPopupManager) RegisterChildren(subPopupManager, true);
}

void PopupManager::RegisterChildren(Engine::Node* container, bool sub) {
    for (int i = container->ChildCount() - 1; i >= 0; --i) {
        Engine::Node* child = container->GetChild(i);
        BasePopup* popup = child->GetComponent<BasePopup>();
        if (!popup) continue;
        popup->SetManager(this);
        // The key is the node's name, so CreatePopup reuses a scene child only when that name
        // equals the popup class's key.
        popupsDict[child->name] = child;
        child->SetActive(false);
        popup->SetSubPopup(sub);
    }
}

void PopupManager::LogNoManager(std::string_view key) {
    Engine::Log::Error("PopupManager: no popup manager in this scene to show {}", key);
}

Engine::Node* PopupManager::CreatePopup(std::string_view key, AddPopupFn add) {
    const std::string name(key);
    if (auto found = popupsDict.find(name); found != popupsDict.end()) {
        // A handle to a destroyed node reads null; the popup is then built anew and its entry
        // overwritten below.
        if (Engine::Node* live = found->second.Get()) {
            live->SetAsLastSibling();
            return live;
        }
    }
    const std::string path = fmt::format("Popups/{}", key);
    PopupTemplate built = BuildPopupTemplate(path, Group);
    if (!built.root) {
        Engine::Log::Error("PopupManager: cannot build {}: {}", key, built.error);
        return nullptr;
    }
    Engine::Node* root = built.root;
    // Configured before its first activation: the creation step reads the template's settings.
    root->SetActive(false);
    root->name = name;
    BasePopup* popup = add(*root);
    popup->SetManager(this);
    PopupBinder binder(path, *root);
    // Settings come before Bind and share its binder, so a failure in either destroys the
    // half-built root, and nothing is registered.
    ApplyPopupSettings(*popup, built.settings, binder);
    if (binder.Ok()) popup->Bind(binder);
    if (!binder.Ok()) {
        Engine::Log::Error("PopupManager: cannot bind {}: {}", key, binder.Error());
        Engine::Destroy(root);
        return nullptr;
    }
    root->SetAsLastSibling();
    popupsDict[name] = root;
    return root;
}

void PopupManager::DestroyPopup(Engine::Node* popup) {
    if (!popup) return;
    // The name is read while the node still exists, and it must still be the key the popup was
    // registered under.
    popupsDict.erase(popup->name);
    Engine::Destroy(popup);
}

void PopupManager::CallWhenActivePopup(BasePopup* popup) { OnPopupChanged.Dispatch(popup); }

Engine::Node* PopupManager::MaskClose(Engine::Node* owner) {
    // The mask sits under one popup after another, so it can be gone by now; an empty handle leads
    // to a new one.
    if (Engine::Node* mask = maskCloseRef.Get()) return mask;
    PopupTemplate built = BuildPopupTemplate(kMaskClosePath, owner);
    if (!built.root) {
        Engine::Log::Error("PopupManager: cannot build the close mask: {}", built.error);
        return nullptr;
    }
    built.root->name = "MaskClose";
    Lower(*built.root);
    maskCloseRef = built.root;
    return built.root;
}

void PopupManager::ShowMaskClose(Engine::Node* popup) {
    Engine::Node* mask = MaskClose(popup);
    if (!mask) return;
    mask->localScale = glm::vec3(1.0f);
    mask->localPosition = glm::vec3(0.0f);
    mask->SetParent(popup, false);
    // Lowering comes after the move, because the sibling index counts within the new parent.
    Lower(*mask);
}

void PopupManager::LowerMask() {
    if (Engine::Node* mask = maskCloseRef.Get()) Lower(*mask);
}

void PopupManager::OnHidePopup(BasePopup& popup) {
    Engine::Node* mask = MaskClose(popup.node());
    if (!mask) return;
    // Over the closing popup's own content, even when it stood in a dialog above: that one stays usable.
    mask->SetParent(popup.node(), false);
    mask->SetAsLastSibling();
    mask->SetActive(true);
}

// A popup with ignoreMaskClose counts as a page, any other as a dialog, and the first dialog ends
// the scan. With children D (dialog), P (page), C (closing) from bottom to top, C is passed over,
// P becomes the page and D the dialog. With D above P, the page stays null. Whether a popup is
// active is not tested here.
PopupManager::TopPopups PopupManager::ScanTop(Engine::Node* container, bool otherClearsDialog, const BasePopup* closing) {
    TopPopups top;
    for (int i = container->ChildCount() - 1; i >= 0; --i) {
        BasePopup* popup = container->GetChild(i)->GetComponent<BasePopup>();
        if (popup == closing) continue;
        if (!popup) {
            if (otherClearsDialog) top.dialog = nullptr;
            continue;
        }
        if (!popup->ignoreMaskClose) {
            top.dialog = popup;
            break;
        }
        if (!top.page) top.page = popup;
    }
    return top;
}

void PopupManager::HidePopupComplete(BasePopup& popup) {
    Engine::Node* mask = MaskClose(popup.node());
    if (mask) Lower(*mask);
    // The closed popup goes to the bottom, so the next scans from the top meet the others first.
    popup.node()->SetSiblingIndex(0);

    // A popup that closes without an animation is still active here: it is never the new top.
    TopPopups top = ScanTop(Group, false, &popup);
    // Sub-popups are searched only when Group offers no active page; the second scan replaces both
    // page and dialog.
    if ((!top.page || !top.page->node()->ActiveInHierarchy()) && subPopupManager) top = ScanTop(subPopupManager, true, &popup);
    if (top.dialog && mask) {
        mask->SetParent(top.dialog->node(), false);
        Lower(*mask);
    }
    if (top.page) {
        top.page->OnActiveInHierarchy();
        // OnActiveInHierarchy runs for an inactive page too, but listeners then receive null
        // instead of the page.
        OnPopupChanged.Dispatch(top.page->node()->ActiveInHierarchy() ? top.page : nullptr);
    } else {
        OnPopupChanged.Dispatch(nullptr);
    }
}

}  // namespace Corvan::Framework
