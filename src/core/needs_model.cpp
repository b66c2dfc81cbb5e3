/*
 * Holds each need as the moment it stood at 100 and computes its value from that, so decay on
 * every frame writes nothing to the store. The states and their rates must be filled in before
 * LoadNeeds. Decay then recomputes the values from the clock, while Addition moves the saved
 * moment so that the next Decay carries on from the changed value.
 */
#include "core/needs_model.h"

#include <cassert>
#include <cmath>

#include "platform/base/log.h"

std::string NeedsModel::SavedKey(StateType type) { return std::string(Key) + std::string(StateTypeName(type)); }

State& NeedsModel::Get(StateType type) {
  assert(states.size() == std::size_t(kStateTypeCount) && states[std::size_t(type)].type == type);
  return states[std::size_t(type)];
}

const State& NeedsModel::Get(StateType type) const {
  assert(states.size() == std::size_t(kStateTypeCount) && states[std::size_t(type)].type == type);
  return states[std::size_t(type)];
}

float NeedsModel::ExperienceFor(StateType type, float count) {
  switch (type) {
    case StateType::Satiety: return count * 1.5f;
    case StateType::Dirty: return count * 1.0f;
    case StateType::Feeling:
    case StateType::Alertness: return count * 0.5f;
  }
  return 0.0f;
}

void NeedsModel::LoadNeeds(engine::Ticks now) {
  for (State& s : states) {
    std::string key = SavedKey(s.type);
    if (auto text = _prefs.ReadString(key)) {
      if (auto t = need_math::ParseTicks(*text)) {
        s.timeSave = *t;
        if (need_math::FarInTheFuture(s.timeSave, now)) {
          // Full until then is what it showed; from now on it falls again.
          engine::Log::Warning("Saved " + key + " is a moment far in the future (" + engine::DateTime::Format(s.timeSave) +
                               "); the need counts from now");
          s.timeSave = now;
          _prefs.SetString(key, need_math::FormatTicks(s.timeSave));
        }
        s.current = need_math::ValueAt(s.timeSave, now, s.reduce);
        continue;
      }
      engine::Log::Warning("Saved need " + key + " is damaged (\"" + *text + "\" is not a moment); it starts again");
    }
    // Reached for an absent and for a damaged value alike. At a rate of 0.1, alertness 30 is
    // back-dated by (100 - 30) / 0.1 * 60 = 42000 seconds, which ValueAt reads back as 30.
    s.current = s.type == StateType::Alertness ? 30.0f : 0.0f;
    s.timeSave = need_math::FirstRunTimeSave(now, s.reduce, s.current);
    _prefs.SetString(key, need_math::FormatTicks(s.timeSave));
  }
}

void NeedsModel::Decay(engine::Ticks now, bool pauseFeeling, bool pauseAlertness) {
  for (State& s : states) {
    // Skipping leaves timeSave where it was, so the first Decay after the pause counts the paused
    // minutes too, unless an Addition moved the moment meanwhile.
    if (s.type == StateType::Feeling && pauseFeeling) continue;
    if (s.type == StateType::Alertness && pauseAlertness) continue;
    float v = need_math::ValueAt(s.timeSave, now, s.reduce);
    // Has to be worked out before current is overwritten. Going from 58.4 to 57.6 stays at 58 and
    // is silent; 57.6 to 57.4 drops to 57 and is announced.
    bool changed = need_math::RoundHalfEven(double(s.current)) != need_math::RoundHalfEven(double(v));
    s.current = v;
    if (changed) Notify(s.type, false);
  }
}

void NeedsModel::Addition(StateType type, float count, engine::Ticks now, const Callback<float>& earnExp) {
  assert(std::isfinite(count) && "a need changes by a real number of points");
  if (count == 0) return;
  // Runs before the need changes, so the callback still sees the old value. Satiety at 95 given 20
  // points earns 30 experience although it rises by only 5.
  if (count > 0) Invoke(earnExp, ExperienceFor(type, count));
  State& s = Get(type);
  s.current += count;
  if (s.current >= 100.0f) s.current = 100.0f;
  if (s.current <= 0.0f) s.current = 0.0f;
  // Uses the clamped value: 40 at a rate of 0.1 puts the moment ten hours before now, and a full
  // need puts it at now.
  s.timeSave = need_math::TimeSaveFor(now, s.current, s.reduce);
  _prefs.SetString(SavedKey(type), need_math::FormatTicks(s.timeSave));
  Notify(type, false);
}

void NeedsModel::Refresh() {
  for (const State& s : states) Notify(s.type, true);
}
