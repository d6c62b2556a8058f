// Base of every popup: one overlay built from a template, shown and hidden with its scale, fade and
// intro/outro animations on real time, owned by its scene's PopupManager.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Corvan::Framework {

class PopupBinder;
class PopupManager;
class UIAnimationConfig;

class BasePopup : public Engine::Behaviour {
public:
    bool isSubPopup = false;
    bool ignoreMaskClose = false;  // never takes the shared close mask
    bool isIntro = false;
    std::vector<UIAnimationConfig*> Intro_Animations;
    bool isOutro = false;
    float outroDuration = 0.7f;    // the hide's wait for the outro when there is no scaled background
    std::vector<UIAnimationConfig*> Outro_Animations;
    bool isScaleBG = false;
    Engine::Node* bgScale = nullptr;
    Engine::Ease animShow = Engine::Ease::Linear;
    Engine::Ease animHide = Engine::Ease::Linear;
    float animDuration = 0.75f;
    glm::vec3 customScale{0.25f};
    Engine::CanvasGroup* canvasGroup = nullptr;  // added at creation when bgScale is set
    Engine::TweenHandle tween;
    float alphaValue = 0;

    // The popup's key: its class name.
    virtual std::string_view Key() const = 0;

    // Show-time set-up; every override calls this first.
    virtual void Init();
    // Starts the hide (through the class's Dismiss; the popup stays registered).
    virtual void Hide();
    void SetSubPopup(bool value) { isSubPopup = value; }
    virtual void OnActiveInHierarchy() {}

    // Binds the popup's named fields to nodes and components of its template; errors go to the binder.
    virtual void Bind(PopupBinder& binder) { (void)binder; }

    // Timed calls run on this popup while its node is active: game time, real time, end of frame.
    Engine::CoroutineHandle DelayCallback(float seconds, std::function<void()> callback);
    Engine::CoroutineHandle DelayCallbackRealTime(float seconds, std::function<void()> callback);
    Engine::CoroutineHandle DelayCallbackEndOfFrame(std::function<void()> callback);

    void CallWhenActivePopup();

    float Alpha() const { return alphaValue; }
    void SetAlpha(float value);

    // True from the start of a hide until it completes or a show cuts it short.
    bool IsHiding() const { return hiding; }

    // The manager that created or registered this popup.
    PopupManager* Manager() const;
    void SetManager(PopupManager* owner);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    // Subscribe to events for the popup's whole life: from its first frame to its destruction.
    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void PopupScaleShow();
    virtual void PopupScaleHide();

private:
    void PlayIntro();
    void PlayOutro();
    void CancelHide();
    void AddCanvasGroup();
    void FadeAlpha(float to, Engine::Ease ease);
    // Ends a hide: deactivates the popup (unless a show came in meanwhile) around the manager's step.
    void CompleteHide(bool deactivateFirst);

    Engine::TweenHandle fadeTween;  // the alpha fade of a show or a hide
    Engine::Handle<PopupManager> manager;
    bool hiding = false;
    bool listening = false;
};

}  // namespace Corvan::Framework
