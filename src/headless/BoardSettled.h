// Whether the board stands still between two taps: what a script's wait-board waits for, so that a line
// of taps plays the same whatever the frames its buses and passengers take.
#pragma once

class Gameplay;

// True when the board is playing and nothing is under way: the line is spawned, no bus drives to a bay,
// no garage is letting a bus out, every bus on the lot stands where it stood, no passenger walks to a
// bus and the head of the line has no bus in a bay to walk to.
bool BoardSettled(const Gameplay& gameplay);
