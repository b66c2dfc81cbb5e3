/*
 * Builds the game state from the editor's data files when the game starts, then drives it each
 * frame. Awake loads the catalogues, creates the state and prepares the tutorial guide; Start
 * leaves the food stock and wardrobe to the loading screen, or reads them at once without one. The
 * pause flags and the input lock are static and shared by the scenes, while the tutorial step is
 * kept in step with the guide through SetTutorialType.
 */
#include "core/game_manager.h"

#include "core/developer_switches.h"
#include "core/food_catalogue.h"
#include "core/level_catalogue.h"
#include "core/need_catalogue.h"
#include "core/tutorial_script.h"
#include "core/wardrobe_catalogue.h"
#include "framework/loading/loading_manager.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"

// The guide learns of a step through this name alone; a value outside the enumeration reaches it
// as an empty one.
std::string_view GameManager::TutorialName(Tutorial step) {
  switch (step) {
    case Tutorial::None: return "None";
    case Tutorial::Pick: return "Pick";
    case Tutorial::Eat: return "Eat";
    case Tutorial::Sick: return "Sick";
    case Tutorial::Toilet: return "Toilet";
    case Tutorial::Sleep: return "Sleep";
    case Tutorial::Play: return "Play";
  }
  return "";
}

// Statics outlive the manager object, so without this a second game in the same process would
// inherit the first one's flags. Keep the values equal to the initial ones in the header.
void GameManager::ResetRunFlags() {
  IsAction.Clear();
  IsPlaying = false;
  IsSleeping = false;
  LevelUp = false;
  IsProgressState = true;
  IsRewardMiniGame = false;
  IsClickedWorld = false;
}

void GameManager::Fields(engine::FieldVisitor& v) {
  v.Field("isSkipTutorial", isSkipTutorial);
  v.Field("states", statesPath);
  v.Field("dataLevel", dataLevelPath);
  v.Field("foodData", foodDataPath);
  v.Field("fashionData", fashionDataPath);
  v.Field("tutorial", tutorialPath);
}

void GameManager::Awake() {
  // A game is starting: the run-time flags start afresh, also when a game restarts in-process.
  ResetRunFlags();
  // The game's state lives for the whole run, across every scene.
  gameObject().world().MarkPersistent(gameObject());
  engine::Engine& eng = engine::Engine::Current();
  GameStateOptions options;
  options.appId = eng.settings().appId;
  // A switch named in the settings wins either way, so a false there overrides a true in the
  // field.
  options.skipTutorial = DeveloperSwitch(eng.settings(), "isSkipTutorial").value_or(isSkipTutorial);
  _state = std::make_unique<GameState>(eng.obscuredStore(), eng.clock(), LoadEditorData(), std::move(options));
  // A level the state gains by itself (no level panel listening) waits for the next arrival home.
  _levelGained = _state->LevelGained().Listen([] { LevelUp = true; });
  if (!tutorialPath.empty()) {
    Problems problems;
    _guide = LoadTutorialScript(eng.settings().assetDir + "/" + tutorialPath, HomeTutorialWords(), problems);
    LogProblems("Tutorial script " + tutorialPath, problems);
  }
  // Loading a script replaces the guide, so the step has to be handed over after it.
  _guide.SetStep(TutorialName(_tutorialType));
}

void GameManager::SetTutorialType(Tutorial step) {
  _tutorialType = step;
  _guide.SetStep(TutorialName(step));
  if (step == Tutorial::None) _tutorialLock.Release();
}

void GameManager::HoldLockForTutorial() {
  GameManager& gm = Current();
  // A hold still in place is kept and not taken twice, so this may be called repeatedly.
  if (gm._tutorialType == Tutorial::None || gm._tutorialLock.Held()) return;
  gm._tutorialLock = IsAction.Take("the tutorial");
}

// Goes further than setting the step to None, which releases just the tutorial's own hold: here
// the whole lock is cleared.
void GameManager::EndTutorial() {
  SetTutorialType(Tutorial::None);
  IsAction.Clear();
}

void GameManager::Start() {
  // The food stock and the wardrobe are read at the loading screen's data step, with the rest
  // of the scene's set-up; without a loading screen (a bare test world) they are read now.
  LoadingManager* loading = LoadingManager::Instance();
  if (!loading) return InitializeData();
  loading->AddCallBackLoadData(engine::WhileAlive(engine::Ref<GameManager>(*this), [](GameManager& gm) { gm.InitializeData(); }));
}

void GameManager::InitializeData() {
  // A second call must not read the saved stock and wardrobe again over the running ones.
  if (_dataInitialized) return;
  _dataInitialized = true;
  engine::Log::Info("Load Data: food stock and wardrobe");
  _state->InitializeFood();
  _state->InitializeFashion();
}

// Both arguments are plain bools, so their order matters: playing pauses Feeling, sleeping pauses
// Alertness.
void GameManager::Update() { _state->Tick(IsPlaying, IsSleeping); }

GameCatalogues GameManager::LoadEditorData() {
  const std::string dir = engine::Engine::Current().settings().assetDir + "/";
  // Returns the data together with whether it loaded without a single problem.
  auto load = [&](const std::string& path, const char* what, auto loader) {
    Problems problems;
    auto data = loader(dir + path, problems);
    LogProblems(std::string(what) + " " + path, problems);
    return std::pair{std::move(data), problems.empty()};
  };

  GameCatalogues c;
  if (!statesPath.empty()) states = load(statesPath, "Needs", LoadNeedCatalogue).first;
  // Here the second half of the pair counts: one problem in the level file makes levelFileRead
  // false, and the state then records no experience. With an empty path it stays true and the
  // table is judged by its contents alone.
  if (!dataLevelPath.empty()) std::tie(dataLevel, c.levelFileRead) = load(dataLevelPath, "Level table", LoadLevelCatalogue);
  if (!foodDataPath.empty()) foodData = load(foodDataPath, "Food catalogue", LoadFoodCatalogue).first;
  if (!fashionDataPath.empty()) {
    WardrobeCatalogue w = load(fashionDataPath, "Wardrobe", LoadWardrobeCatalogue).first;
    fashionData = std::move(w.data);
    fashionDataSave = std::move(w.editorRecord);
  }
  // Copied, not moved, so the public fields stay filled after the state has taken its own.
  c.states = states;
  c.dataLevel = dataLevel;
  c.foodData = foodData;
  c.fashionData = fashionData;
  c.fashionDataSave = fashionDataSave;
  return c;
}

