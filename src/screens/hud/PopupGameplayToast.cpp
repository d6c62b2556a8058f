/*
 * Puts short messages on screen through one popup that owns a pool of text elements. Bind finds
 * the parent node and gives it a pool that builds its elements with MakeToast; InitToastPool
 * initialises that pool on the first Show or Bake. Show takes an element, makes it the last
 * sibling and hands it the message, after which ToastElement counts its life and deactivates the
 * node. ShownTexts reads the messages back from the child order, so it depends on the order Show
 * sets.
 */
#include "screens/hud/PopupGameplayToast.h"

#include "framework/pool/Pool.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/hud/ToastElement.h"
#include "screens/popup/PopupBinder.h"
#include "screens/popup/PopupTemplates.h"

namespace {

// One toast element from its template, with its component bound to its text.
Engine::Node* MakeToast(Engine::Node* parent) {
    Corvan::Framework::PopupTemplate built = Corvan::Framework::BuildPopupTemplate(PopupGameplayToast::ElementTemplate, parent);
    if (!built.root) {
        Engine::Log::Error("PopupGameplayToast: cannot build a toast: {}", built.error);
        return nullptr;
    }
    auto* toast = built.root->AddComponent<ToastElement>();
    // Without a "Text" child mText stays null: SetMessage then skips the text and ShownTexts
    // leaves the element out.
    if (Engine::Node* label = built.root->Find("Text")) toast->mText = label->GetComponent<Engine::Text>();
    return built.root;
}

}  // namespace

void PopupGameplayToast::Bind(Corvan::Framework::PopupBinder& binder) {
    binder.Bind("ToastParent", toastParent);
    if (!toastParent) return;
    toastPool = toastParent->AddComponent<Corvan::Framework::Pool>();
    toastPool->prefab = &MakeToast;
    toastPool->prepareNumber = PreparedToasts;
}

void PopupGameplayToast::InitToastPool() {
    if (poolReady) return;
    toastPool->Init();
    poolReady = true;
}

void PopupGameplayToast::Bake() {
    if (PopupGameplayToast* popup = Open([](PopupGameplayToast&) {})) popup->InitToastPool();
}

void PopupGameplayToast::Show(const std::string& message) {
    PopupGameplayToast* popup = Open([](PopupGameplayToast&) {});
    if (!popup) return;
    popup->InitToastPool();
    Engine::Node* element = popup->toastPool->GetObject();
    if (!element) return;
    element->SetParent(popup->toastParent, false);
    element->SetAsLastSibling();  // the newest on top
    if (auto* rect = element->GetComponent<Engine::RectTransform>()) rect->anchoredPosition = glm::vec2(0.0f);
    if (auto* toast = element->GetComponent<ToastElement>()) toast->SetMessage(message);
}

std::vector<std::string> PopupGameplayToast::ShownTexts() {
    std::vector<std::string> texts;
    const PopupGameplayToast* popup = Instance();
    if (!popup || !popup->node()->ActiveInHierarchy()) return texts;
    // Walks from the last child down because Show moves each new toast to the end: with A shown
    // before B, B is child 1 and comes out first. Expired toasts may still be children, so
    // inactive ones are skipped.
    for (int i = popup->toastParent->ChildCount() - 1; i >= 0; --i) {
        const Engine::Node* child = popup->toastParent->GetChild(i);
        const auto* toast = child->ActiveSelf() ? child->GetComponent<ToastElement>() : nullptr;
        if (toast && toast->mText) texts.push_back(toast->mText->text);
    }
    return texts;
}
