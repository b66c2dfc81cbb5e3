#pragma once
// The single owner of the cat's state for the whole run: the needs and daily chores, the level
// and experience, the food stock and the wardrobe, plus the run-time progress flags the scenes
// share. Everything else reads and changes that state through the operations here.
#include <optional>
#include <string>
#include <vector>

#include "core/daily_chores.h"
#include "core/fashion.h"
#include "core/food_stock.h"
#include "core/level_rule.h"
#include "core/needs_model.h"
#include "core/wardrobe.h"
#include "framework/callback.h"
#include "framework/singleton.h"

class GameManager : public Singleton<GameManager> {
 public:
  enum class Tutorial : std::int32_t { None = 0, Pick = 1, Eat = 2, Sick = 3, Toilet = 4, Sleep = 5, Play = 6 };
  enum class SceneState : std::int32_t { World = 0, Home = 1 };
  enum class MiniGameState : std::int32_t { Jumping = 0, ToothDecay = 1 };

  static std::string_view TutorialName(Tutorial step);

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

  // Needs.
  float Feeling() const { return Current(StateType::Feeling) / 100.0f; }
  float Satiety() const { return Current(StateType::Satiety) / 100.0f; }
  float Dirty() const { return Current(StateType::Dirty) / 100.0f; }
  float Alertness() const { return Current(StateType::Alertness) / 100.0f; }
  float DirtyCurrent() const { return Current(StateType::Dirty); }
  float Current(StateType type) const { return _needs.Get(type).current; }
  float Percent(StateType id) const;
  const State& GetState(StateType type) const { return _needs.Get(type); }
  void Addition(StateType type, float count);
  void SetHomeEvent(StateType type, Callback<float, bool> callback);
  void PlayHomeEvent() { _needs.PlayHomeEvent(); }
  void ClearHomeEvent();
  engine::Ticks Now() const { return _now; }

  // Daily chores.
  bool IsSick() const { return _chores.IsSick(); }
  bool IsPee() const { return _chores.IsPee(); }
  bool IsHand() const { return _chores.IsHand(); }
  void SetIsSick(bool value) { _chores.SetIsSick(value); }
  void SetIsPee(bool value) { _chores.SetIsPee(value); }
  void SetIsHand(bool value) { _chores.SetIsHand(value); }

  // Experience and levels.
  void CollectExp(float value);
  void SetProfileEvent(Callback<float> callback) { _collectExp = std::move(callback); }
  const ::DataLevel& DataLevel() const { return dataLevel; }
  // False when the level table could not be read: experience is then not recorded, so a broken
  // table cannot overwrite the saved level.
  bool HasLevelTable() const { return _levelTableValid; }
  Tutorial TutorialType() const { return _tutorialType; }
  void SetTutorialType(Tutorial step) { _tutorialType = step; }
  SceneState CurrentScene() const { return _currentScene; }
  void SetCurrentScene(SceneState scene) { _currentScene = scene; }
  MiniGameState CurrentMiniGame() const { return _currentMiniGame; }
  void SetCurrentMiniGame(MiniGameState game) { _currentMiniGame = game; }

  // Food stock.
  void InitializeFood() { _food.InitializeFood(); }
  const std::vector<Food>& Foods() const { return _food.Foods(); }
  Food* GetFood(FoodType type) { return _food.GetFood(type); }
  void BuyFood(Food& food, int count) { _food.BuyFood(food, count); }
  void UseFood(Food& food, int count) { _food.UseFood(food, count); }
  int TotalExistFood() const { return _food.TotalExistFood(); }
  int TotalExistMedicine() const { return _food.TotalExistMedicine(); }

  // Wardrobe.
  void InitializeFashion();
  const ::FashionData& FashionData() const { return _wardrobe.FashionData(); }
  ::FashionData& MutableFashionData() { return _wardrobe.MutableFashionData(); }
  const std::vector<std::string>& FashionSkin() const { return _wardrobe.FashionSkin(); }
  const FashionDataSave& FashionRecord() const { return _wardrobe.Record(); }
  static std::string GetSkinName(std::string_view partName, std::string_view slotName) {
    return Wardrobe::GetSkinName(partName, slotName);
  }
  static bool IsSet(std::string_view partName) { return Wardrobe::IsSet(partName); }
  static bool IsQuan(std::string_view partName) { return Wardrobe::IsQuan(partName); }
  static bool IsVay(std::string_view partName) { return Wardrobe::IsVay(partName); }
  void FashionPartClick(const std::string& partName) { _wardrobe.FashionPartClick(partName); }
  void FashionUnlock(const std::string& partName, const std::string& slotName) {
    _wardrobe.FashionUnlock(partName, slotName);
  }
  void FashionClear(const std::string& partName, const std::string& slotName) {
    _wardrobe.FashionClear(partName, slotName);
  }
  void FashionUsing(const std::string& partName, const std::string& slotName) {
    _wardrobe.FashionUsing(partName, slotName);
  }
  std::vector<std::string> FashionSelect(std::vector<std::string> fashionSkin, const std::string& partName,
                                         const std::string& slotName) const {
    return _wardrobe.FashionSelect(std::move(fashionSkin), partName, slotName);
  }

  static constexpr const char* kBaseSkin = "Body/Body";

 private:
  void LoadEditorData();
  void FirstRunWipe();
  void RepairProgress();
  engine::Ticks ReadClock() const;

  engine::Ticks _now = 0;
  NeedsModel _needs;
  DailyChores _chores;
  FoodStock _food;
  Wardrobe _wardrobe;
  bool _levelTableValid = false;
  Callback<float> _collectExp;
  Tutorial _tutorialType = Tutorial::None;
  SceneState _currentScene = SceneState::World;
  MiniGameState _currentMiniGame = MiniGameState::Jumping;
  bool _dataInitialized = false;
};
