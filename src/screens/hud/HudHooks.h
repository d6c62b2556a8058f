// Wires the board to its HUD: when a board starts the HUD shows with the board's nine entries and its
// level, the board's toasts show on the toast popup, and a confirmed replay plays the shield first.
#pragma once

class Gameplay;

namespace HudHooks {

// Adds the HUD's listeners to the board's class-wide events; the world removes them at its teardown.
void Install();
// The HUD of `board`: shown with its entries, its level and its normal form, the toasts prepared.
void ShowFor(Gameplay& board);

}  // namespace HudHooks
