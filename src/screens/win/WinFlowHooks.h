// Where the board's end-of-level moments meet the screens: the win (its earnings queued with the level
// advance, the offer position), the win dialog and its next action, and the stage curtain
// over the board's scene changes (next level, replay). Installed once at start-up; the world removes
// the listeners.
#pragma once

namespace WinFlowHooks {

void Install();

// The stage transition through the curtain: the fill step records that the change comes from the board
// and loads the board scene. Without the curtain's template the scene loads at once.
void ShowStageCurtain();

}  // namespace WinFlowHooks
