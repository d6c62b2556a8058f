// The tuning record: speeds and looks of buses and passengers, read from assets/GameSetting.json.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/tween/AnimationCurve.h"

// One key of an authored curve (time in 0..1, value).
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("time", self.time);
        v("value", self.value);
    }
};

class GameSetting {
public:
    float carMovingSpeed = 20.0f;        // top speed to a bay, in the bump move and backing off (m/s)
    float carMovingTurnSpeed = 200.0f;   // turn rate factor on the way to a bay
    float carMovingAccelRate = 20.0f;    // acceleration to a bay and in the bump move (m/s²)
    float carExitSpeed = 20.0f;          // top speed leaving the lot (m/s)
    float carExitAccelrate = 300.0f;     // acceleration leaving the lot (m/s²)
    float carExitTurnSpeed = 30.0f;      // turn rate factor leaving the lot
    float personMovingSpeed = 20.0f;     // passenger walking speed (m/s)
    bool usingMaterialBlock = false;     // colouring mode of buses and passengers
    std::string carInstacingMaterial;    // name of the shared bus material used with usingMaterialBlock
    std::vector<CurveKey> carTutorialCurve;  // keys of the scale factor over 0..1 of a bus's tutorial highlight
    Engine::AnimationCurve tutorialCurve;    // those keys joined by straight lines (made by Load, not stored)
    float carTutorialScaleDuration = 0.125f; // seconds of that highlight

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("carMovingSpeed", self.carMovingSpeed);
        v("carMovingTurnSpeed", self.carMovingTurnSpeed);
        v("carMovingAccelRate", self.carMovingAccelRate);
        v("carExitSpeed", self.carExitSpeed);
        v("carExitAccelrate", self.carExitAccelrate);
        v("carExitTurnSpeed", self.carExitTurnSpeed);
        v("personMovingSpeed", self.personMovingSpeed);
        v("usingMaterialBlock", self.usingMaterialBlock);
        v("carInstacingMaterial", self.carInstacingMaterial);
        v("carTutorialCurve", self.carTutorialCurve);
        v("carTutorialScaleDuration", self.carTutorialScaleDuration);
    }

    // The level cipher's pass phrase (the deployment setting "cipher.pass").
    static std::string pass();

    // The record in `file`; every field missing from it keeps its default. A missing or malformed file,
    // or a field of the wrong type, gives an error line and the defaults.
    static GameSetting Load(const std::filesystem::path& file);
    // The shipped record, Assets::Path("GameSetting.json"); a board reads its own copy (BoardContext).
    static GameSetting LoadShipped();
};
