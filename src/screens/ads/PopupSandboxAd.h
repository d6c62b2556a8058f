// The sandbox's ad as a desktop player sees it: a full-screen card marked "Ad" with the countdown to
// its end and a close button. Closing a rewarded video before the countdown ends forfeits its reward.
// The sandbox opens and closes it (through SandboxAdScreens); the close button asks the sandbox.
#pragma once

#include "platform/services/AdMediation.h"
#include "screens/popup/PopupClass.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

class PopupSandboxAd : public Corvan::Framework::PopupClass<PopupSandboxAd> {
public:
    static void Show(Engine::AdKind kind);

    Engine::Text* txtKind = nullptr;
    Engine::Text* txtCountdown = nullptr;
    Engine::Text* txtMessage = nullptr;
    Engine::RectTransform* barFill = nullptr;
    Engine::Button* ButtonClose = nullptr;

    void Bind(Corvan::Framework::PopupBinder& binder) override;
    void Init() override;

protected:
    void Update() override;

private:
    void Refresh();

    Engine::AdKind kind = Engine::AdKind::Interstitial;
    int shownSeconds = -1;
    bool shownWatched = false;
};
