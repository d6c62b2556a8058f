// The names of the scenes loaded by name, and where a scene change came from. The boot scene is the
// world's first scene and is never loaded by name.
#pragma once

struct SceneKeys {
    static constexpr const char* FirstScene = "FirstScene";
    static constexpr const char* GamePlay = "GamePlay";
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* GameLoading = "GameLoading";
};

enum class SceneType { FirstScene = 0, MainMenu = 1, GamePlay = 2 };

// From this level on the app opens on the main menu (the season pass unlocks there).
inline constexpr int LevelUnlockBusPassEvent = 6;
