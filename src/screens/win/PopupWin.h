// The win dialog: trumpets and the bus drive in, the coin reward (and the pumpkin, where the season pass
// collects them) counts up, the season pass is teased or unveiled around the level that unlocks it, and
// the buttons offer Next (Continue from level 5) and the doubled reward for a video. The reward itself
// was queued, and stored, when the level was won: below level 5 the dialog pays it with flying coins,
// from level 5 on the main menu does. It hands back with one flag: to the main menu, or on in place.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "screens/popup/PopupClass.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

class PopupWin : public Corvan::Framework::PopupClass<PopupWin> {
public:
    using NextLevel = std::function<void(bool isBackToMainMenu)>;
    enum class Stage { Counting, Feature, Buttons, Claiming };

    static constexpr float CountDelay = 2.0f;        // game time, from the opening
    static constexpr float CountSeconds = 0.5f;
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseUpSeconds = 0.45f;
    static constexpr float PulseDownSeconds = 0.1f;
    static constexpr float ButtonsDelay = 1.0f;      // after the new-feature presentation
    static constexpr float CarShowSeconds = 1.2f;
    static constexpr float ClaimSeconds = 2.5f;      // real time, from the claim to the hand-back
    static constexpr float ExtraWorkSeconds = 0.5f;  // real time, from a doubled claim to its coins

    static void Show(int level, NextLevel onNextLevel);

    int level = 1;
    NextLevel onNextLevel;
    int coin = 0;              // the Win row's coins
    int pumkinReward = 1;
    Stage stage = Stage::Counting;
    int shownCoins = 0;        // the figures as they read now
    int shownPumpkins = 0;
    bool claimed = false;      // a claim started: the buttons and a late ad reward change nothing

    Engine::Text* txtTitle = nullptr;
    Engine::Text* txtReward = nullptr;
    Engine::Text* txtPumpkinReward = nullptr;
    Engine::Text* txtUnlockAtLevel = nullptr;
    Engine::Node* coinPoint = nullptr;
    Engine::Node* objPumpkin = nullptr;
    Engine::Node* objButtonGroup = nullptr;
    Engine::Button* objVideo = nullptr;
    Engine::Button* objNext = nullptr;
    Engine::Button* objContinue = nullptr;
    Engine::Node* objNewFeature = nullptr;
    Engine::Node* objNewFeatureStart = nullptr;
    Engine::Node* objNewFeatureMiddle = nullptr;
    Engine::Node* objNewFeatureEnd = nullptr;
    Engine::Node* objTxtUnlockAtLevel = nullptr;
    Engine::Node* objNewFeatureText = nullptr;
    Engine::Node* objBusPassText = nullptr;
    Engine::Node* objLock = nullptr;
    Engine::Node* animLockBreak = nullptr;
    Engine::Image* bgDark = nullptr;
    Engine::Node* car = nullptr;
    Engine::Node* trumpetLeft = nullptr;
    Engine::Node* trumpetRight = nullptr;
    Engine::Node* rays = nullptr;
    glm::vec2 carParked{0.0f};  // where the bus stops, as the template places it

    // Next and Continue.
    void ButtonNextLevel();
    // The doubled reward: a rewarded video; the doubling comes only with its reward, once.
    void ButtonX2Reward();
    // The rewarded video's reward.
    void OnDoubleRewardEarned();

    bool IsBackToHome() const;

    void Init() override;
    void Bind(Corvan::Framework::PopupBinder& binder) override;

protected:
    void Update() override;

private:
    Engine::Task Opening();
    Engine::Task NewFeature();
    Engine::Task Claim(int multiplier);
    Engine::Task DriveIn();
    void CountUp(int& shown, Engine::Text* text, int from, int to);
    static void Pulse(Engine::Node* node);
    void PayCoins();
    void ShowButtons();
};
