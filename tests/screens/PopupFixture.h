// A scene canvas with its PopupManager, popup templates built in code, and the game clock stopped
// (time scale 0) so that real time and game time are seen apart.
#pragma once

#include <cmath>
#include <map>
#include <string>


#include "platform/text/Json.h"
#include "screens/popup/PopupClass.h"
#include "screens/popup/PopupTemplates.h"
#include "support/WorldFixture.h"

// A test popup that counts its Inits; its key is its class name.
template <class T>
class CountingPopup : public Corvan::Framework::PopupClass<T> {
public:
    static T* Show() { return Corvan::Framework::PopupClass<T>::Open([](T&) {}); }
    void Init() override {
        Corvan::Framework::BasePopup::Init();
        ++inits;
    }
    int inits = 0;
};

class PopupFixture : public WorldFixture {
protected:
    PopupFixture();

    // The "popup" settings of the templates "Popups/<Key>" that exist. Each builds <Key>/Panel with
    // the children Content and ButtonClose; "Popups/MaskClose" builds one node.
    std::map<std::string, Engine::Json::Value> templates;

    // A dialog with a scaled background panel, a page that keeps off the mask, and their plain forms.
    static Engine::Json::Value ScaledDialog() { return {{"isScaleBG", true}, {"bgScale", "Panel"}}; }
    static Engine::Json::Value ScaledPage() { return {{"ignoreMaskClose", true}, {"isScaleBG", true}, {"bgScale", "Panel"}}; }
    static Engine::Json::Value PlainPage() { return {{"ignoreMaskClose", true}}; }

    void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / kDelta)) + 1); }
    Engine::Node* Mask() const { return manager->maskCloseRef.Get(); }

    Engine::Node* canvas = nullptr;
    Corvan::Framework::PopupManager* manager = nullptr;
};
