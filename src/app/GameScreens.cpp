/*
 * Answers questions about the popups on screen by reading the live node tree, and keeps no results
 * between calls. Lookups by key go through OpenPopupsOfScene, which lists the popups from the top
 * down, so the topmost one wins if a key is open twice. Paths have the form key/node/node:
 * PressTowardsBoard returns one, and TapPoint turns one into a screen point or says why a tap
 * would not reach the node. Nothing here presses anything.
 */
#include "app/GameScreens.h"

#include "platform/core/World.h"
#include "platform/text/Excerpt.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "playerdata/data/DataManager.h"
#include "screens/hud/PopupGameplayToast.h"
#include "screens/lose/LoseDialogFigures.h"
#include "screens/lose/PopupFailed.h"
#include "screens/lose/PopupRevival.h"
#include "screens/lose/PopupRevival_2.h"
#include "screens/popup/BasePopup.h"
#include "screens/popup/PopupManager.h"
#include "screens/shell/PopupMainMenu.h"
#include "screens/shell/SceneKeys.h"
#include "screens/ads/PopupSandboxAd.h"
#include "screens/win/PopupWin.h"
#include "platform/ui/Button.h"

namespace {

using Corvan::Framework::BasePopup;
using Corvan::Framework::PopupManager;
using TapPointResult = Engine::Outcome<glm::vec2>;

// The open popups of one container, the top one (the last child) first.
void CollectOpen(const Engine::Node* container, std::vector<const BasePopup*>& out) {
    // A missing container adds nothing, so the caller passes subPopupManager without a check.
    if (!container) return;
    for (int i = container->ChildCount() - 1; i >= 0; --i) {
        const Engine::Node* child = container->GetChild(i);
        const auto* popup = child->GetComponent<BasePopup>();
        // A popup that is hiding can still be active, so both states are checked.
        if (popup && child->ActiveInHierarchy() && !popup->IsHiding()) out.push_back(popup);
    }
}

std::vector<const BasePopup*> OpenPopupsOfScene() {
    std::vector<const BasePopup*> open;
    const PopupManager* manager = PopupManager::Instance();
    if (!manager) return open;
    CollectOpen(manager->subPopupManager, open);  // sub-popups stand above the pages
    // Without a Group the pages are looked for directly under the manager's own node.
    CollectOpen(manager->Group ? manager->Group : manager->node(), open);
    return open;
}

const BasePopup* FindOpen(std::string_view key) {
    for (const BasePopup* popup : OpenPopupsOfScene())
        if (popup->Key() == key) return popup;
    return nullptr;
}

// The names from the popup's root down to `node`, for messages.
std::string PathOf(const Engine::Node* node) {
    std::string path;
    for (; node; node = node->Parent()) {
        // Built from the leaf up: ButtonCoin, then Panel/ButtonCoin, and so on. The popup's own
        // name is added before the loop stops; a node under no popup gives its path from the
        // tree's root.
        path = path.empty() ? node->name : node->name + "/" + path;
        if (node->GetComponent<BasePopup>()) break;
    }
    return path;
}

bool IsAtOrBelow(const Engine::Node* node, const Engine::Node* ancestor) {
    for (; node; node = node->Parent())
        if (node == ancestor) return true;
    return false;
}

// Takes one name per turn: Panel/ButtonCoin finds Panel, then ButtonCoin below it. An empty path
// gives the root itself, and a name that is not found ends the walk with null.
Engine::Node* FindBelow(Engine::Node* root, std::string_view path) {
    Engine::Node* node = root;
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        node = node->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

// A balance equal to the price is enough: 100 coins pay a price of 100.
bool CoinsPay(const RevivalOffer& offer) {
    return DataManager::Instance()->GameCurrencyPrefs().coin >= offer.DB_PopupConfig_Model_.coin;
}

}  // namespace

std::string GameScreens::SceneName() const { return world.scenes.ActiveScene().Name(); }

std::vector<std::string> GameScreens::OpenPopups() const {
    std::vector<std::string> keys;
    for (const BasePopup* popup : OpenPopupsOfScene()) keys.emplace_back(popup->Key());
    return keys;
}

std::vector<std::string> GameScreens::Toasts() const { return PopupGameplayToast::ShownTexts(); }

bool GameScreens::IsPopupOpen(std::string_view key) const { return FindOpen(key) != nullptr; }

// The raycast comes last, so a hidden or disabled node is refused for its own reason and not as
// covered by something else. A path without a slash means the popup's own node.
Engine::Outcome<glm::vec2> GameScreens::TapPoint(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string key(path.substr(0, slash));
    const BasePopup* popup = FindOpen(key);
    if (!popup) return TapPointResult::Fail("no popup " + Engine::Strings::Excerpt(key) + " is open");
    const std::string below(slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1));
    Engine::Node* node = FindBelow(popup->node(), below);
    if (!node) return TapPointResult::Fail("no node " + Engine::Strings::Excerpt(below) + " in " + Engine::Strings::Excerpt(key));
    if (!node->ActiveInHierarchy()) return TapPointResult::Fail("the node is hidden (inactive)");
    const auto* rect = node->GetComponent<Engine::RectTransform>();
    if (!rect) return TapPointResult::Fail("the node has no rectangle on screen");
    const Engine::GroupState group = Engine::EffectiveGroupState(node);
    if (group.alpha <= 0.0f) return TapPointResult::Fail("the node is hidden (faded out)");
    if (!group.blocksRaycasts || !group.interactable) return TapPointResult::Fail("the node is hidden (it takes no input)");
    if (const auto* selectable = node->GetComponent<Engine::Selectable>(); selectable && !selectable->IsInteractable())
        return TapPointResult::Fail("the node is not interactable");
    const glm::vec2 centre = rect->ScreenBounds().Center();
    const Engine::Node* hit = Engine::EventSystem::Of(world).Raycast(centre);
    if (!hit) return TapPointResult::Fail("nothing takes a tap at the node's centre");
    // A hit on a child, such as a label on a button, counts as the node. Only the centre is
    // tested, so a cover elsewhere on the node does not matter.
    if (!IsAtOrBelow(hit, node)) return TapPointResult::Fail("the node is covered at its centre by " + PathOf(hit));
    return TapPointResult::Ok(centre);
}

// The first match is returned, so the order of the checks is their priority. The result is empty
// when none of these popups waits for a press, as when only a win dialog that is still counting is
// open.
std::optional<std::string> GameScreens::PressTowardsBoard() const {
    // An ad over the screen first: a player closes it to go on.
    if (IsPopupOpen(PopupSandboxAd::KeyName())) return PopupSandboxAd::KeyName() + "/ButtonClose";
    if (SceneName() == SceneKeys::MainMenu && IsPopupOpen(PopupMainMenu::KeyName()))
        return PopupMainMenu::KeyName() + "/ButtonPlay";
    if (const PopupWin* win = PopupWin::Instance(); win && win->stage == PopupWin::Stage::Buttons && IsPopupOpen(PopupWin::KeyName())) {
        // The button is chosen by what is active in the tree, because TapPoint refuses an inactive
        // node.
        const bool next = win->objNext->node()->ActiveInHierarchy();
        return PopupWin::KeyName() + (next ? "/Panel/Buttons/ButtonNext" : "/Panel/Buttons/ButtonContinue");
    }
    // A lost board: revive with coins when they pay, else decline, and at the end try again.
    if (const PopupRevival* offer = PopupRevival::Instance(); offer && IsPopupOpen(PopupRevival::KeyName()))
        return PopupRevival::KeyName() + (CoinsPay(*offer) ? "/Panel/ButtonCoin" : "/Panel/ButtonClose");
    if (const PopupRevival_2* offer = PopupRevival_2::Instance(); offer && IsPopupOpen(PopupRevival_2::KeyName()))
        return PopupRevival_2::KeyName() + (CoinsPay(*offer) ? "/Panel/ButtonCoin" : "/Panel/ButtonClose");
    if (IsPopupOpen(PopupFailed::KeyName())) return PopupFailed::KeyName() + "/Panel/ButtonTryAgain";
    return std::nullopt;
}

nlohmann::ordered_json GameScreens::DialogFigures() const {
    const PopupWin* win = PopupWin::Instance();
    // Without an open win dialog the figures are those of the lose dialogs.
    if (!win || !IsPopupOpen(PopupWin::KeyName())) return LoseDialogFigures();
    // Indexed by the stage's number, so the names must stay in the order of PopupWin::Stage, with
    // one for each value.
    static constexpr const char* stages[] = {"counting", "feature", "buttons", "claiming"};
    // With objPumpkin switched off the pumpkins figure is 0, whatever pumkinReward holds.
    return {{"key", PopupWin::KeyName()},
            {"level", win->level},
            {"stage", stages[static_cast<int>(win->stage)]},
            {"coins", win->coin},
            {"coins_shown", win->shownCoins},
            {"pumpkins", win->objPumpkin->ActiveSelf() ? win->pumkinReward : 0},
            {"pumpkins_shown", win->shownPumpkins},
            {"double_offered", win->objVideo->node()->ActiveSelf()},
            {"back_to_home", win->IsBackToHome()}};
}
