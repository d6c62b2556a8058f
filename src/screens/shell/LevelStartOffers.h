// The board start's offers (before play): when the board follows another board (the next level or a
// replay), the offer sequencer's start-of-level check runs, or, the first time banners would show, the
// No-Ads offer opens by itself and, once it closes, banners are accepted and an interstitial is asked;
// from the main menu only the hard-level notice. The offer position is None after the check.
#pragma once

class Gameplay;

namespace LevelStartOffers {

void Install();
// The hand-off for the board that starts now.
void OnOpeningOffers(Gameplay& board);

}  // namespace LevelStartOffers
