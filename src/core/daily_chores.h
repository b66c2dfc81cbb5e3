#pragma once
// The three daily chores (medicine, toilet, hand washing). They come back on every new calendar
// day; each is done once and stays done until the next day.
#include "core/saved_progress.h"
#include "core/saved_values.h"
#include "platform/base/clock.h"

class DailyChores {
 public:
  static constexpr const char* KeyReset = "State_Reset";

  DailyChores(SavedValues& prefs, SavedProgress& progress) : _prefs(prefs), _progress(progress) {}

  // Starts a new day when the last reset was on an earlier date, then reads the flags.
  void NewDayReset(engine::Ticks now);

  bool IsSick() const { return _isSick; }
  bool IsPee() const { return _isPee; }
  bool IsHand() const { return _isHand; }
  void SetIsSick(bool value);
  void SetIsPee(bool value);
  void SetIsHand(bool value);

 private:
  SavedValues& _prefs;
  SavedProgress& _progress;
  bool _isSick = true;
  bool _isPee = true;
  bool _isHand = true;
};
