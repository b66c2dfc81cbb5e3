#pragma once
// The named saved values of the player's progress, each with its default: the tutorial mark,
// level and experience, the day's chores and the best jumping score. Coins and gems are the
// wallet's. Every setter saves at once, the bools included.
#include <string_view>

#include "core/saved_values.h"

class SavedProgress {
 public:
  explicit SavedProgress(SavedValues& prefs) : prefs_(prefs) {}

  bool IsTutorial();
  void SetIsTutorial(bool value);
  int Level();
  void SetLevel(int value);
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
  SavedValues& prefs_;
};
