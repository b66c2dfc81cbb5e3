#pragma once
// The single owner of the cat's state for the whole run: it builds the game state (needs and
// daily chores, level and experience, coins and gems, food stock, wardrobe) from the editor data
// when the game starts, ticks it every frame, and keeps the run-time progress flags the scenes
// share. Everything else reads and changes that state through the operations here.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "framework/callback.h"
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

  // The state this game runs on.
  GameState& GetGameState() { return *_state; }
  const GameState& GetGameState() const { return *_state; }

  // Needs.
  float Feeling() const { return Current(StateType::Feeling) / 100.0f; }
  float Satiety() const { return Current(StateType::Satiety) / 100.0f; }
  float Dirty() const { return Current(StateType::Dirty) / 100.0f; }
  float Alertness() const { return Current(StateType::Alertness) / 100.0f; }
  float DirtyCurrent() const { return Current(StateType::Dirty); }
  float Current(StateType type) const { return GetState(type).current; }
  float Percent(StateType id) const;
  const State& GetState(StateType type) const { return _state->Needs().Get(type); }
  void Addition(StateType type, float count);
  void SetHomeEvent(StateType type, Callback<float, bool> callback);
  void PlayHomeEvent() { _state->Needs().PlayHomeEvent(); }
  void ClearHomeEvent();
  engine::Ticks Now() const { return _state->Now(); }

  // Daily chores.
  bool IsSick() const { return _state->Chores().IsSick(); }
  bool IsPee() const { return _state->Chores().IsPee(); }
  bool IsHand() const { return _state->Chores().IsHand(); }
  void SetIsSick(bool value) { _state->Chores().SetIsSick(value); }
  void SetIsPee(bool value) { _state->Chores().SetIsPee(value); }
  void SetIsHand(bool value) { _state->Chores().SetIsHand(value); }

  // Experience and levels.
  void CollectExp(float value);
  void SetProfileEvent(Callback<float> callback) { _collectExp = std::move(callback); }
  const ::DataLevel& DataLevel() const { return _state->Levels(); }
  // False when the level table could not be read: experience is then not recorded, so a broken
  // table cannot overwrite the saved level.
  bool HasLevelTable() const { return _state->HasLevelTable(); }
  Tutorial TutorialType() const { return _tutorialType; }
  void SetTutorialType(Tutorial step) { _tutorialType = step; }
  // A tutorial step is running (false without a game manager).
  static bool InTutorial() { return Instance && Instance->_tutorialType != Tutorial::None; }
  SceneState CurrentScene() const { return _currentScene; }
  void SetCurrentScene(SceneState scene) { _currentScene = scene; }
  MiniGameState CurrentMiniGame() const { return _currentMiniGame; }
  void SetCurrentMiniGame(MiniGameState game) { _currentMiniGame = game; }

  // Food stock.
  void InitializeFood() { _state->InitializeFood(); }
  const std::vector<Food>& Foods() const { return _state->Food().Foods(); }
  Food* GetFood(FoodType type) { return _state->Food().GetFood(type); }
  void BuyFood(Food& food, int count) { _state->Food().BuyFood(food, count); }
  void UseFood(Food& food, int count) { _state->Food().UseFood(food, count); }
  int TotalExistFood() const { return _state->Food().TotalExistFood(); }
  int TotalExistMedicine() const { return _state->Food().TotalExistMedicine(); }

  // Wardrobe.
  void InitializeFashion() { _state->InitializeFashion(); }
  const ::FashionData& FashionData() const { return _state->Wardrobe().FashionData(); }
  ::FashionData& MutableFashionData() { return _state->Wardrobe().MutableFashionData(); }
  const std::vector<std::string>& FashionSkin() const { return _state->Wardrobe().FashionSkin(); }
  const FashionDataSave& FashionRecord() const { return _state->Wardrobe().Record(); }
  static std::string GetSkinName(std::string_view partName, std::string_view slotName) {
    return Wardrobe::GetSkinName(partName, slotName);
  }
  static bool IsSet(std::string_view partName) { return Wardrobe::IsSet(partName); }
  static bool IsQuan(std::string_view partName) { return Wardrobe::IsQuan(partName); }
  static bool IsVay(std::string_view partName) { return Wardrobe::IsVay(partName); }
  void FashionPartClick(const std::string& partName) { _state->Wardrobe().FashionPartClick(partName); }
  void FashionUnlock(const std::string& partName, const std::string& slotName) {
    _state->Wardrobe().FashionUnlock(partName, slotName);
  }
  void FashionClear(const std::string& partName, const std::string& slotName) {
    _state->Wardrobe().FashionClear(partName, slotName);
  }
  void FashionUsing(const std::string& partName, const std::string& slotName) {
    _state->Wardrobe().FashionUsing(partName, slotName);
  }
  std::vector<std::string> FashionSelect(std::vector<std::string> fashionSkin, const std::string& partName,
                                         const std::string& slotName) const {
    return _state->Wardrobe().FashionSelect(std::move(fashionSkin), partName, slotName);
  }

  static constexpr const char* kBaseSkin = GameState::kBaseSkin;

 private:
  GameCatalogues LoadEditorData();
  void InitializeData();

  std::unique_ptr<GameState> _state;
  Callback<float> _collectExp;
  Tutorial _tutorialType = Tutorial::None;
  SceneState _currentScene = SceneState::World;
  MiniGameState _currentMiniGame = MiniGameState::Jumping;
  bool _dataInitialized = false;
};
