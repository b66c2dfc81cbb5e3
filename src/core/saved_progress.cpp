#include "core/saved_progress.h"

bool SavedProgress::IsTutorial() { return prefs_.GetBool("Tutorial", true); }
void SavedProgress::SetIsTutorial(bool value) { prefs_.SetBool("Tutorial", value); }

int SavedProgress::Level() { return prefs_.GetInt("Level", 0); }
void SavedProgress::SetLevel(int value) { prefs_.SetInt("Level", value); }

float SavedProgress::Exp() { return prefs_.GetFloat("Exp", 0.0f); }
void SavedProgress::SetExp(float value) { prefs_.SetFloat("Exp", value); }

bool SavedProgress::Sick() { return prefs_.GetBool("Sick", true); }
void SavedProgress::SetSick(bool value) { prefs_.SetBool("Sick", value); }

bool SavedProgress::Pee() { return prefs_.GetBool("Pee", true); }
void SavedProgress::SetPee(bool value) { prefs_.SetBool("Pee", value); }

bool SavedProgress::Hand() { return prefs_.GetBool("Hand", true); }
void SavedProgress::SetHand(bool value) { prefs_.SetBool("Hand", value); }

int SavedProgress::JumpingScore() { return prefs_.GetInt("JumpingScore", 0); }
void SavedProgress::SetJumpingScore(int value) { prefs_.SetInt("JumpingScore", value); }
