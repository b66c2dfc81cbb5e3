#pragma once
// The cat's state and the player's progress as one plain object: the needs and daily chores, the
// level and experience, the coins and gems, the food stock and the wardrobe. It is built from a
// store, a clock and the catalogues, and needs no engine or scene, so a test can start a game in
// a few lines. GameManager owns the running one and ticks it every frame.
//
// While it exists a state is the current one, the way an engine is (the last built wins and the
// one before comes back when it goes). GameState::Current() is the one door the scenes read and
// change it through; the static MyPref, GameUtils and Currency reach it the same way, so what
// they read and write is always what the running game uses.
#include <memory>
#include <string>
#include <vector>

#include "core/daily_chores.h"
#include "core/fashion.h"
#include "core/food_stock.h"
#include "core/level_rule.h"
#include "core/needs_model.h"
#include "core/saved_progress.h"
#include "core/saved_values.h"
#include "core/wallet.h"
#include "core/wardrobe.h"
#include "framework/callback.h"
#include "framework/event.h"
#include "platform/base/clock.h"
#include "platform/store/pref_store.h"

// What the editor gives the state.
struct GameCatalogues {
  std::vector<State> states;       // the four needs in order, each rate above 0
  DataLevel dataLevel;             // at least one level
  bool levelFileRead = true;       // false when the level file had problems
  FoodData foodData;
  FashionData fashionData;
  FashionDataSave fashionDataSave;  // the wardrobe a new game starts with
};

struct GameStateOptions {
  std::string appId = PURR_APP_ID;
  // The developer switch that marks the tutorial done before the first-run wipe.
  bool skipTutorial = false;
};

class GameState {
 public:
  static constexpr const char* kBaseSkin = "Body/Body";

  // Runs what a start of the game runs: the first-run wipe, the repair of damaged progress, the
  // new-day reset and the loading of the needs. Food and wardrobe load with InitializeFood and
  // InitializeFashion, at the boot's data step.
  GameState(engine::PrefStore& store, const engine::Clock& clock, GameCatalogues catalogues,
            GameStateOptions options = {});
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  static GameState& Current();
  static bool HasCurrent();

  // A new frame: the clock is read once and the needs fall for it.
  void Tick(bool pauseFeeling, bool pauseAlertness);
  engine::Ticks Now() const { return _now; }

  // Changes one need; the experience a rise earns goes to the experience listener, else
  // straight to CollectExp.
  void Addition(StateType type, float count);
  // The experience listener: the home's level panel while the home is shown, which applies the
  // level rule itself as it draws the bar. Empty clears it.
  void SetExperienceListener(Callback<float> listener) { _experienceListener = std::move(listener); }
  // Applies the level rule to the saved level and experience, saves them and pays the reward;
  // a level gained is announced through LevelGained.
  LevelRuleResult CollectExp(float value);
  Event<>& LevelGained() { return _levelGained; }
  const DataLevel& Levels() const { return _dataLevel; }
  // False when the level table could not be read: experience is then not recorded, so a broken
  // table cannot overwrite the saved level.
  bool HasLevelTable() const { return _levelTableValid; }

  void InitializeFood() { _food.InitializeFood(); }
  void InitializeFashion();

  SavedValues& Prefs() { return _prefs; }
  SavedProgress& Progress() { return _progress; }
  ::Wallet& Wallet() { return _wallet; }
  NeedsModel& Needs() { return _needs; }
  const NeedsModel& Needs() const { return _needs; }
  DailyChores& Chores() { return _chores; }
  const DailyChores& Chores() const { return _chores; }
  FoodStock& Food() { return _food; }
  const FoodStock& Food() const { return _food; }
  ::Wardrobe& Wardrobe() { return _wardrobe; }
  const ::Wardrobe& Wardrobe() const { return _wardrobe; }

 private:
  void CheckCatalogues(GameCatalogues& c);
  void FirstRunWipe(const GameStateOptions& options);
  void RepairProgress();

  const engine::Clock& _clock;
  SavedValues _prefs;
  SavedProgress _progress;
  ::Wallet _wallet;
  NeedsModel _needs;
  DailyChores _chores;
  DataLevel _dataLevel;
  bool _levelTableValid = false;
  FoodStock _food;
  ::Wardrobe _wardrobe;
  engine::Ticks _now = 0;
  Callback<float> _experienceListener;
  Event<> _levelGained;
  GameState* _previous = nullptr;
};
