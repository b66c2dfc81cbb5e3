#pragma once
// The cat's four needs: loading them from their saved moments, the decay on every frame, the
// changes the game makes, and the event that announces them (the home's need bars listen).
#include <vector>

#include "core/need_math.h"
#include "core/saved_values.h"
#include "framework/callback.h"
#include "framework/event.h"

class NeedsModel {
 public:
  static constexpr const char* Key = "State_";
  // (need, its value as a fraction 0..1, shown at once): a refresh is shown at once, a change
  // (decay, Addition) may be animated.
  using ChangedEvent = Event<StateType, float, bool>;

  explicit NeedsModel(SavedValues& prefs) : _prefs(prefs) {}

  // Exactly four entries, entry i of type i; the rates come from the editor.
  std::vector<State> states;

  // Derives each need from its saved moment; a need never saved (or saved damaged) starts a new
  // cat's way, 0 (alertness 30), and that moment is saved at once.
  void LoadNeeds(engine::Ticks now);
  // Recomputes the needs for `now`; a paused need keeps its value. Listeners hear of a change
  // only when the displayed whole number changes.
  void Decay(engine::Ticks now, bool pauseFeeling, bool pauseAlertness);
  // Changes one need by `count` points, saves it and reports it. A positive change earns
  // experience, reckoned from `count` before clamping, passed to `earnExp`.
  void Addition(StateType type, float count, engine::Ticks now, const Callback<float>& earnExp);

  ChangedEvent& Changed() { return _changed; }
  // Tells the listeners every need's value, in need order, to show at once.
  void Refresh();

  State& Get(StateType type);
  const State& Get(StateType type) const;
  // The need as the scenes see it, 0..1.
  float Fraction(StateType type) const { return Get(type).current / 100.0f; }
  // The need's value truncated toward zero to a whole number (57.9 gives 57).
  float Percent(StateType type) const { return need_math::TruncateTowardZero(Get(type).current); }

  // Experience a positive change of `count` points of a need earns.
  static float ExperienceFor(StateType type, float count);
  static std::string SavedKey(StateType type);

 private:
  void Notify(StateType type, bool skip) { _changed.Raise(type, Fraction(type), skip); }
  SavedValues& _prefs;
  ChangedEvent _changed;
};
