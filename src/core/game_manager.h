#pragma once
// The single owner of the cat's state for the whole run: it builds the game state (needs and
// daily chores, level and experience, coins and gems, food stock, wardrobe) from the editor data
// when the game starts and ticks it every frame; the scenes read and change that state through
// GameState::Current(). It keeps the run-time progress flags the scenes share, the tutorial step
// and the hub and mini-game last entered.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "framework/event.h"
#include "framework/singleton.h"

class GameManager : public Singleton<GameManager> {
 public:
  enum class Tutorial : std::int32_t { None = 0, Pick = 1, Eat = 2, Sick = 3, Toilet = 4, Sleep = 5, Play = 6 };
  enum class SceneState : std::int32_t { World = 0, Home = 1 };
  enum class MiniGameState : std::int32_t { Jumping = 0, ToothDecay = 1 };

  static std::string_view TutorialName(Tutorial step);
  using Singleton<GameManager>::Current;

  // Run-time flags shared across scenes; never saved, back to these values when a game starts.
  static inline bool IsAction = false;
  static inline bool IsPlaying = false;    // pauses the decay of Feeling during a mini-game
  static inline bool IsSleeping = false;   // pauses the decay of Alertness while the cat sleeps
  static inline bool LevelUp = false;      // a level gained away from home, still to announce
  static inline bool IsProgressState = true;  // daily chores block play
  static inline bool IsRewardMiniGame = false;
  static inline bool IsClickedWorld = false;
  static void ResetRunFlags();

  // Editor fields, read once at creation. Each catalogue is a file under the asset folder; an
  // empty path takes the data already in the field beside it instead (tests fill those).
  bool isSkipTutorial = false;
  std::string statesPath = "data/needs.json";
  std::string dataLevelPath = "data/levels.json";
  std::string foodDataPath = "data/foods.json";
  std::string fashionDataPath = "data/wardrobe.json";
  std::vector<State> states;
  ::DataLevel dataLevel;
  FoodData foodData;
  ::FashionData fashionData;
  FashionDataSave fashionDataSave;  // the wardrobe a new game starts with

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  Tutorial TutorialType() const { return _tutorialType; }
  void SetTutorialType(Tutorial step) { _tutorialType = step; }
  // A tutorial step is running.
  static bool InTutorial() { return Current()._tutorialType != Tutorial::None; }
  SceneState CurrentScene() const { return _currentScene; }
  void SetCurrentScene(SceneState scene) { _currentScene = scene; }
  MiniGameState CurrentMiniGame() const { return _currentMiniGame; }
  void SetCurrentMiniGame(MiniGameState game) { _currentMiniGame = game; }

  // The cat's code and the food table still read and change the state through these; everything
  // else goes through GameState::Current(). They go when those two are rewritten.
  float Current(StateType type) const { return _state->Needs().Get(type).current; }
  float Dirty() const { return _state->Needs().Fraction(StateType::Dirty); }
  void Addition(StateType type, float count) { _state->Addition(type, count); }
  void PlayHomeEvent() { _state->Needs().Refresh(); }
  bool IsSick() const { return _state->Chores().IsSick(); }
  bool IsPee() const { return _state->Chores().IsPee(); }
  void SetIsSick(bool value) { _state->Chores().SetIsSick(value); }
  void SetIsPee(bool value) { _state->Chores().SetIsPee(value); }
  const std::vector<std::string>& FashionSkin() const { return _state->Wardrobe().FashionSkin(); }
  const std::vector<Food>& Foods() const { return _state->Food().Foods(); }
  int TotalExistFood() const { return _state->Food().TotalExistFood(); }
  int TotalExistMedicine() const { return _state->Food().TotalExistMedicine(); }
  static constexpr const char* kBaseSkin = GameState::kBaseSkin;

 private:
  GameCatalogues LoadEditorData();
  void InitializeData();

  std::unique_ptr<GameState> _state;
  Event<>::Subscription _levelGained;
  Tutorial _tutorialType = Tutorial::None;
  SceneState _currentScene = SceneState::World;
  MiniGameState _currentMiniGame = MiniGameState::Jumping;
  bool _dataInitialized = false;
};
