#include "core/daily_chores.h"

#include "core/game_utils.h"
#include "core/my_pref.h"
#include "core/need_math.h"
#include "platform/base/log.h"

void DailyChores::NewDayReset(engine::Ticks now) {
  std::string stamp = need_math::FormatTicks(now);
  if (!MyPref::HasKey(KeyReset)) {
    MyPref::SetString(KeyReset, stamp);
  } else {
    std::string text = MyPref::GetString(KeyReset, "");
    auto last = need_math::ParseTicks(text);
    if (!last) {
      // Nothing tells which day it was; count from today without granting or clearing chores.
      engine::Log::Warning(std::string("Saved ") + KeyReset + " is damaged (\"" + text + "\" is not a moment); the day starts now");
      MyPref::SetString(KeyReset, stamp);
    } else if (need_math::IsNewDay(*last, now)) {
      // The flags go first: they do not flush on their own, the reset stamp's write carries them.
      GameUtils::SetSick(true);
      GameUtils::SetPee(true);
      GameUtils::SetHand(true);
      MyPref::SetString(KeyReset, stamp);
      engine::Log::Error("New Day");
    } else {
      // A device clock turned back is worth saying plainly: the saved day stays as it was.
      if (*last > now)
        engine::Log::Warning("The clock reads " + engine::DateTime::Format(now) + ", before the last new day at " +
                             engine::DateTime::Format(*last) + "; the day carries on and nothing is reset");
      engine::Log::Error("Continue Day");
    }
  }
  _isSick = GameUtils::Sick();
  _isPee = GameUtils::Pee();
  _isHand = GameUtils::Hand();
}

void DailyChores::SetIsSick(bool value) {
  _isSick = value;
  GameUtils::SetSick(value);
}

void DailyChores::SetIsPee(bool value) {
  _isPee = value;
  GameUtils::SetPee(value);
}

void DailyChores::SetIsHand(bool value) {
  _isHand = value;
  GameUtils::SetHand(value);
}
