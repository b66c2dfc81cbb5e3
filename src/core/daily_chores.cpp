#include "core/daily_chores.h"

#include "core/need_math.h"
#include "platform/base/log.h"

void DailyChores::NewDayReset(engine::Ticks now) {
  std::string stamp = need_math::FormatTicks(now);
  if (!_prefs.HasKey(KeyReset)) {
    _prefs.SetString(KeyReset, stamp);
  } else {
    // A value of another type is named by the read itself.
    std::optional<std::string> text = _prefs.ReadString(KeyReset);
    std::optional<engine::Ticks> last = text ? need_math::ParseTicks(*text) : std::nullopt;
    if (last && need_math::FarInTheFuture(*last, now)) {
      // Kept, it would stop new days until then.
      engine::Log::Warning(std::string("Saved ") + KeyReset + " is a moment far in the future (" +
                           engine::DateTime::Format(*last) + "); the day starts now");
      last = std::nullopt;
      text = std::nullopt;
    }
    if (!last) {
      // Nothing tells which day it was; count from today without granting or clearing chores.
      if (text)
        engine::Log::Warning(std::string("Saved ") + KeyReset + " is damaged (\"" + *text + "\" is not a moment); the day starts now");
      _prefs.SetString(KeyReset, stamp);
    } else if (need_math::IsNewDay(*last, now)) {
      // The flags go first, so a kill before the stamp is written brings the new day again.
      _progress.SetSick(true);
      _progress.SetPee(true);
      _progress.SetHand(true);
      _prefs.SetString(KeyReset, stamp);
      engine::Log::Error("New Day");
    } else {
      // A device clock turned back is worth saying plainly: the saved day stays as it was.
      if (*last > now)
        engine::Log::Warning("The clock reads " + engine::DateTime::Format(now) + ", before the last new day at " +
                             engine::DateTime::Format(*last) + "; the day carries on and nothing is reset");
      engine::Log::Error("Continue Day");
    }
  }
  _isSick = _progress.Sick();
  _isPee = _progress.Pee();
  _isHand = _progress.Hand();
}

void DailyChores::SetIsSick(bool value) {
  _isSick = value;
  _progress.SetSick(value);
}

void DailyChores::SetIsPee(bool value) {
  _isPee = value;
  _progress.SetPee(value);
}

void DailyChores::SetIsHand(bool value) {
  _isHand = value;
  _progress.SetHand(value);
}
