#pragma once
// The named saved values of the player's progress, each with its default: the tutorial mark,
// level and experience, the day's chores and the best jumping score. Coins and gems are the
// wallet's. Every setter saves at once, the bools included.
#include <limits>
#include <string_view>

#include "core/saved_values.h"

class SavedProgress {
 public:
  explicit SavedProgress(SavedValues& prefs) : _prefs(prefs) {}

  // The most experience a saved "Exp" can hold: more than every level together needs cannot
  // have been earned. Unset, only the sign and finiteness are checked.
  void SetExpCeiling(float ceiling) { _expCeiling = ceiling; }

  bool IsTutorial();
  void SetIsTutorial(bool value);
  int Level();
  void SetLevel(int value);
  // Experience within the current level; a value that is not a number, below 0 or above the
  // ceiling reads as 0, with a warning.
  float Exp();
  void SetExp(float value);
  bool Sick();
  void SetSick(bool value);
  bool Pee();
  void SetPee(bool value);
  bool Hand();
  void SetHand(bool value);
  int JumpingScore();
  void SetJumpingScore(int value);

 private:
  void SetProgressBool(std::string_view key, bool value);
  SavedValues& _prefs;
  float _expCeiling = std::numeric_limits<float>::infinity();
};
