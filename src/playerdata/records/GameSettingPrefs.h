// The switches of the settings screen.
#pragma once

#include "playerdata/records/BasePrefs.h"

class GameSettingPrefs : public BasePrefs {
public:
    bool sound = true;      // sound effects on
    bool music = true;      // background music on
    bool vibration = true;  // haptic feedback on
    bool colourMarks = false;  // a symbol per colour on buses, garages and passengers

    void OnLoad(const PrefsLoadContext&) override {}

    void SetSound(bool value) { sound = value; }
    // Raises OnSettingChanged so the sound manager follows.
    void SetMusic(bool value);
    void SetVibration(bool value) { vibration = value; }

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("sound", self.sound);
        v("music", self.music);
        v("vibration", self.vibration);
        v("colourMarks", self.colourMarks);
    }
    bool operator==(const GameSettingPrefs&) const = default;
};
