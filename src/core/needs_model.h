#pragma once
// The cat's four needs: loading them from their saved moments, the decay on every frame, the
// changes the game makes, and the one listener each need may have (the home's need bars).
#include <map>
#include <vector>

#include "core/need_math.h"
#include "core/saved_values.h"
#include "framework/callback.h"

class NeedsModel {
 public:
  static constexpr const char* Key = "State_";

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

  // `refresh`: call the listener at once with the value to show.
  void SetHomeEvent(StateType type, Callback<float, bool> callback, bool refresh);
  void PlayHomeEvent();
  void ClearHomeEvent();

  State& Get(StateType type);
  const State& Get(StateType type) const;

  // Experience a positive change of `count` points of a need earns.
  static float ExperienceFor(StateType type, float count);
  static std::string SavedKey(StateType type);

 private:
  void Notify(StateType type, bool skip);
  SavedValues& _prefs;
  std::map<StateType, Callback<float, bool>> _callbacks;
};
