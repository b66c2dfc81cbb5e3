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
#include "framework/input_lock.h"
#include "framework/singleton.h"
#include "framework/tutorial_gate.h"

class GameManager : public Singleton<GameManager> {
 public:
  enum class Tutorial : std::int32_t { None = 0, Pick = 1, Eat = 2, Sick = 3, Toilet = 4, Sleep = 5, Play = 6 };
  enum class SceneState : std::int32_t { World = 0, Home = 1 };
  enum class MiniGameState : std::int32_t { Jumping = 0, ToothDecay = 1 };

  static std::string_view TutorialName(Tutorial step);
  using Singleton<GameManager>::Current;

  // The input lock: held while an action plays (an animation, a zoom) or the tutorial guides;
  // read as a flag. Whatever starts an action holds it (IsAction.Take, .Share) until the action
  // ends or its owner goes.
  static inline InputLock IsAction;
  // Run-time flags shared across scenes; never saved, back to these values when a game starts.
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
  std::string tutorialPath = "data/tutorial.json";  // the tutorial's script; empty for none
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
  void SetTutorialType(Tutorial step);
  // The tutorial's script and its running step, which every control asks before acting: what the
  // step lets through, where its hand points, what ends it.
  static const TutorialGate& Guide() { return Current()._guide; }
  // A tutorial step is running: what the home does differently all tutorial long asks this.
  static bool InTutorial() { return Guide().Running(); }
  // The tutorial's own hold on the input lock, taken again wherever its script says so (it may
  // have been cleared); it ends with the tutorial or with the game manager.
  static void HoldLockForTutorial();
  // The tutorial ends, finished or given up: free play begins with nothing holding the controls.
  void EndTutorial();
  SceneState CurrentScene() const { return _currentScene; }
  void SetCurrentScene(SceneState scene) { _currentScene = scene; }
  MiniGameState CurrentMiniGame() const { return _currentMiniGame; }
  void SetCurrentMiniGame(MiniGameState game) { _currentMiniGame = game; }

 private:
  GameCatalogues LoadEditorData();
  void InitializeData();

  std::unique_ptr<GameState> _state;
  Event<>::Subscription _levelGained;
  Tutorial _tutorialType = Tutorial::None;
  TutorialGate _guide;
  InputLock::Hold _tutorialLock;
  SceneState _currentScene = SceneState::World;
  MiniGameState _currentMiniGame = MiniGameState::Jumping;
  bool _dataInitialized = false;
};
