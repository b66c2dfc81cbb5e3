#pragma once
// The first-run wipe: until the home tutorial is done, every start of the game begins from an
// empty store. While a tutorial runs its mark "Tutorial" holds 1; when the tutorial ends it
// holds 0. A mark that is missing or damaged cannot tell which, so next to the player's real
// progress it counts as done and nothing is wiped: a child's coins and levels are never lost to
// one bad value.
#include <string>
#include <vector>

#include "core/saved_progress.h"
#include "core/saved_values.h"

// The saved keys that show real progress: coins, gems, level, experience, the best jumping
// score, the food stock, the wardrobe and the bought teeth designs. (Need moments, the day's
// chores and settings do not: they are rebuilt at once or fall back on their own.)
std::vector<std::string> ProgressKeysPresent(SavedValues& prefs);

// Runs the wipe as a start of the game does. `skipTutorial` marks the tutorial done first.
// (The store keeps a backup of what a wipe deletes when it saves it.)
void RunFirstRunWipe(SavedValues& prefs, SavedProgress& progress, bool skipTutorial);
