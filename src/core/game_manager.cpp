#include "core/game_manager.h"

#include <cmath>

#include "core/currency.h"
#include "core/food_catalogue.h"
#include "core/game_utils.h"
#include "core/level_catalogue.h"
#include "core/my_pref.h"
#include "core/need_catalogue.h"
#include "core/wardrobe_catalogue.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"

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

void GameManager::ResetRunFlags() {
  IsAction = false;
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
}

void GameManager::Awake() {
  // A game is starting: the run-time flags start afresh, also when a game restarts in-process.
  ResetRunFlags();
  // The game's state lives for the whole run, across every scene.
  gameObject().world().MarkPersistent(gameObject());
  LoadEditorData();
  FirstRunWipe();
  _now = ReadClock();
  RepairProgress();
  _chores.NewDayReset(_now);
  _needs.LoadNeeds(_now);
}

void GameManager::Start() {
  // Stands in for the boot's load-data step until the loading screen runs it.
  if (_dataInitialized) return;
  _dataInitialized = true;
  InitializeFood();
  InitializeFashion();
}

void GameManager::Update() {
  _now = ReadClock();
  _needs.Decay(_now, IsPlaying, IsSleeping);
}

engine::Ticks GameManager::ReadClock() const { return engine::Engine::Current().clock().Now(); }

void GameManager::LoadEditorData() {
  const std::string dir = engine::Engine::Current().settings().assetDir + "/";
  auto load = [&](const std::string& path, const char* what, auto loader) {
    Problems problems;
    auto data = loader(dir + path, problems);
    LogProblems(std::string(what) + " " + path, problems);
    return std::pair{std::move(data), problems.empty()};
  };

  if (!statesPath.empty()) states = load(statesPath, "Needs", LoadNeedCatalogue).first;
  bool needsOk = states.size() == std::size_t(kStateTypeCount);
  for (std::size_t i = 0; needsOk && i < states.size(); ++i)
    needsOk = states[i].type == StateType(i) && std::isfinite(states[i].reduce) && states[i].reduce > 0;
  if (!needsOk) {
    engine::Log::Error("Needs: the list must hold the four needs in order with rates above 0; fallback rates are used");
    Problems unused;
    states = ParseNeedCatalogue(engine::Json::object(), unused);
  }
  _needs.states = states;

  _levelTableValid = true;
  if (!dataLevelPath.empty()) std::tie(dataLevel, _levelTableValid) = load(dataLevelPath, "Level table", LoadLevelCatalogue);
  for (const Level& l : dataLevel.levels) _levelTableValid = _levelTableValid && l.exp > 0 && l.reward >= 0;
  if (dataLevel.levels.empty()) _levelTableValid = false;
  if (!_levelTableValid) {
    engine::Log::Error("Level table unusable: experience is not recorded this run, the saved level is kept");
    dataLevel.levels = {Level{100, 0}};
  }

  if (!foodDataPath.empty()) foodData = load(foodDataPath, "Food catalogue", LoadFoodCatalogue).first;
  _food = FoodStock(foodData);

  if (!fashionDataPath.empty()) {
    WardrobeCatalogue w = load(fashionDataPath, "Wardrobe", LoadWardrobeCatalogue).first;
    fashionData = std::move(w.data);
    fashionDataSave = std::move(w.editorRecord);
  }
  if (fashionDataSave.fashionSkin.empty()) fashionDataSave.fashionSkin = {kBaseSkin};
  _wardrobe = Wardrobe(fashionData, fashionDataSave);
  _wardrobe.SetSaver([](const std::string& json) { MyPref::SetString(Wardrobe::KeyFashion, json); });
}

void GameManager::FirstRunWipe() {
  if (isSkipTutorial) GameUtils::SetIsTutorial(false);
  // Until the home tutorial is done, every start begins from an empty store.
  if (GameUtils::IsTutorial()) MyPref::DeleteAll();
}

void GameManager::RepairProgress() {
  if (_levelTableValid && MyPref::HasKey("Level")) {
    int level = GameUtils::Level();
    if (level < 0 || level >= int(dataLevel.levels.size())) {
      engine::Log::Warning("Saved Level " + std::to_string(level) + " is outside the level table (0.." +
                           std::to_string(dataLevel.levels.size() - 1) + "); it starts again from 0");
      GameUtils::SetLevel(0);
    }
  }
  if (MyPref::HasKey("Exp") && !std::isfinite(GameUtils::Exp())) {
    engine::Log::Warning("Saved Exp is not a finite number; it starts again from 0");
    GameUtils::SetExp(0.0f);
  }
}

float GameManager::Percent(StateType id) const { return need_math::TruncateTowardZero(Current(id)); }

void GameManager::Addition(StateType type, float count) {
  _needs.Addition(type, count, _now, [this](float exp) {
    if (_collectExp) _collectExp(exp);
    else CollectExp(exp);
  });
}

void GameManager::SetHomeEvent(StateType type, Callback<float, bool> callback) {
  _needs.SetHomeEvent(type, std::move(callback), _tutorialType == Tutorial::None);
}

void GameManager::ClearHomeEvent() {
  _needs.ClearHomeEvent();
  _collectExp = nullptr;
}

void GameManager::CollectExp(float value) {
  if (!_levelTableValid) return;
  int level = GameUtils::Level();
  if (level < 0 || level >= int(dataLevel.levels.size())) {
    engine::Log::Warning("Saved Level " + std::to_string(level) + " is outside the level table; counted from 0");
    level = 0;
  }
  float exp = GameUtils::Exp();
  if (!std::isfinite(exp)) exp = 0.0f;
  LevelRuleResult r = ApplyLevelRule(dataLevel, level, exp, value);
  if (!r.levelUp) {
    GameUtils::SetExp(r.exp);
    return;
  }
  GameUtils::SetLevel(r.level);
  GameUtils::SetExp(r.exp);
  LevelUp = true;
  Currency::Add(LockedType::Coin, r.reward);
}

void GameManager::InitializeFashion() {
  std::optional<std::string> saved;
  if (MyPref::HasKey(Wardrobe::KeyFashion)) saved = MyPref::GetString(Wardrobe::KeyFashion, "");
  _wardrobe.InitializeFashion(saved);
}
