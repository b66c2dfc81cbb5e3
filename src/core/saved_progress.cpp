#include "core/saved_progress.h"

#include <cmath>
#include <sstream>

// Bools wait for the next flushing write, but these carry progress: a kill right after the
// tutorial ends or a chore is done must not lose it, so each is flushed at once.
void SavedProgress::SetProgressBool(std::string_view key, bool value) {
  prefs_.SetBool(key, value);
  prefs_.Flush();
}

bool SavedProgress::IsTutorial() { return prefs_.GetBool("Tutorial", true); }
void SavedProgress::SetIsTutorial(bool value) { SetProgressBool("Tutorial", value); }

int SavedProgress::Level() { return prefs_.GetInt("Level", 0); }
void SavedProgress::SetLevel(int value) { prefs_.SetInt("Level", value); }

float SavedProgress::Exp() {
  float exp = prefs_.GetFloat("Exp", 0.0f);
  if (!std::isfinite(exp)) {
    prefs_.WarnOnce("Exp", "Saved Exp is not a finite number; 0 is used");
    return 0.0f;
  }
  if (exp < 0.0f || exp > expCeiling_) {
    std::ostringstream why;
    why << "Saved Exp is " << exp << (exp < 0.0f ? ", below 0" : ", more than all the levels together need") << "; 0 is used";
    prefs_.WarnOnce("Exp", why.str());
    return 0.0f;
  }
  return exp;
}
void SavedProgress::SetExp(float value) { prefs_.SetFloat("Exp", value); }

bool SavedProgress::Sick() { return prefs_.GetBool("Sick", true); }
void SavedProgress::SetSick(bool value) { SetProgressBool("Sick", value); }

bool SavedProgress::Pee() { return prefs_.GetBool("Pee", true); }
void SavedProgress::SetPee(bool value) { SetProgressBool("Pee", value); }

bool SavedProgress::Hand() { return prefs_.GetBool("Hand", true); }
void SavedProgress::SetHand(bool value) { SetProgressBool("Hand", value); }

int SavedProgress::JumpingScore() { return prefs_.GetInt("JumpingScore", 0); }
void SavedProgress::SetJumpingScore(int value) { prefs_.SetInt("JumpingScore", value); }
