#include "core/saved_progress.h"

#include <cmath>
#include <sstream>

// Bools wait for the next flushing write, but these carry progress: a kill right after the
// tutorial ends or a chore is done must not lose it, so each is flushed at once.
void SavedProgress::SetProgressBool(std::string_view key, bool value) {
  _prefs.SetBool(key, value);
  _prefs.Flush();
}

bool SavedProgress::IsTutorial() { return _prefs.GetBool("Tutorial", true); }
void SavedProgress::SetIsTutorial(bool value) { SetProgressBool("Tutorial", value); }

int SavedProgress::Level() { return _prefs.GetInt("Level", 0); }
void SavedProgress::SetLevel(int value) { _prefs.SetInt("Level", value); }

float SavedProgress::Exp() {
  float exp = _prefs.GetFloat("Exp", 0.0f);
  if (!std::isfinite(exp)) {
    _prefs.WarnOnce("Exp", "Saved Exp is not a finite number; 0 is used");
    return 0.0f;
  }
  if (exp < 0.0f || exp > _expCeiling) {
    std::ostringstream why;
    why << "Saved Exp is " << exp << (exp < 0.0f ? ", below 0" : ", more than all the levels together need") << "; 0 is used";
    _prefs.WarnOnce("Exp", why.str());
    return 0.0f;
  }
  return exp;
}
void SavedProgress::SetExp(float value) { _prefs.SetFloat("Exp", value); }

bool SavedProgress::Sick() { return _prefs.GetBool("Sick", true); }
void SavedProgress::SetSick(bool value) { SetProgressBool("Sick", value); }

bool SavedProgress::Pee() { return _prefs.GetBool("Pee", true); }
void SavedProgress::SetPee(bool value) { SetProgressBool("Pee", value); }

bool SavedProgress::Hand() { return _prefs.GetBool("Hand", true); }
void SavedProgress::SetHand(bool value) { SetProgressBool("Hand", value); }

// A best score below 0 can only be a hand edit.
int SavedProgress::JumpingScore() { return _prefs.NotBelowZero("JumpingScore", _prefs.GetInt("JumpingScore", 0)); }
void SavedProgress::SetJumpingScore(int value) { _prefs.SetInt("JumpingScore", value); }
