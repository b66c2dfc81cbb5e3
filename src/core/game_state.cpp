/*
 * Joins the saved values, needs, chores, food, wardrobe and wallet into one running game and keeps
 * their saves consistent. The constructor checks the catalogues, then wipes, repairs and loads in
 * that order. A rise in a need may earn experience, which goes to the listener or to CollectExp,
 * where it can bring a level and coins. Changes that belong together share a transaction, and an
 * unusable level table stops experience from being recorded.
 */
#include "core/game_state.h"

#include <cmath>

#include "core/first_run_wipe.h"
#include "core/need_catalogue.h"
#include "framework/required.h"
#include "platform/base/log.h"

namespace {

GameState* g_current = nullptr;

// Index 0 of the skin list is read as the base, so an empty list gets "Body/Body" there.
FashionDataSave WithBaseSkin(FashionDataSave record) {
  if (record.fashionSkin.empty()) record.fashionSkin = {GameState::kBaseSkin};
  return record;
}

}  // namespace

// Food and fashion are moved out of the catalogues here; the needs and the level table stay behind
// for CheckCatalogues to take.
GameState::GameState(engine::PrefStore& store, const engine::Clock& clock, GameCatalogues catalogues,
                     GameStateOptions options)
    : _clock(clock),
      _prefs(store, options.appId),
      _progress(_prefs),
      _wallet(_prefs),
      _needs(_prefs),
      _chores(_prefs, _progress),
      _food(_prefs, std::move(catalogues.foodData)),
      _wardrobe(std::move(catalogues.fashionData), WithBaseSkin(std::move(catalogues.fashionDataSave))) {
  _previous = g_current;
  g_current = this;
  // The wardrobe hands out its record as JSON text and this function stores it. It captures this,
  // so the state must stay at one address.
  _wardrobe.SetSaver([this](const std::string& json) { _prefs.SetString(Wardrobe::KeyFashion, json); });
  CheckCatalogues(catalogues);
  // The wipe and the fresh values after it, or the new day's chores, reach the disk together.
  const auto start = _prefs.Transaction();
  // The wipe comes first, so the chores and needs that follow write their values into the store it
  // leaves.
  FirstRunWipe(options);
  _now = _clock.Now();
  RepairProgress();
  _chores.NewDayReset(_now);
  _needs.LoadNeeds(_now);
}

GameState::~GameState() {
  if (g_current == this) g_current = _previous;
}

GameState& GameState::Current() {
  // Code that may run without a game should ask HasCurrent first.
  if (!g_current) FailRequired("The game state (built by the run-wide GameManager)");
  return *g_current;
}

bool GameState::HasCurrent() { return g_current != nullptr; }

void GameState::CheckCatalogues(GameCatalogues& c) {
  // Entry i must be StateType(i) with a finite rate above 0; one bad entry replaces the whole
  // list.
  bool needsOk = c.states.size() == std::size_t(kStateTypeCount);
  for (std::size_t i = 0; needsOk && i < c.states.size(); ++i)
    needsOk = c.states[i].type == StateType(i) && std::isfinite(c.states[i].reduce) && c.states[i].reduce > 0;
  if (!needsOk) {
    engine::Log::Error("Needs: the list must hold the four needs in order with rates above 0; fallback rates are used");
    Problems unused;
    c.states = ParseNeedCatalogue(engine::Json::object(), unused);
  }
  _needs.states = std::move(c.states);

  _dataLevel = std::move(c.dataLevel);
  _levelTableValid = c.levelFileRead && !_dataLevel.levels.empty();
  for (const Level& l : _dataLevel.levels) _levelTableValid = _levelTableValid && l.exp > 0 && l.reward >= 0;
  if (!_levelTableValid) {
    engine::Log::Error("Level table unusable: experience is not recorded this run, the saved level is kept");
    // Leaves one level for readers of Levels(). The return below skips the experience ceiling,
    // which this row would otherwise put at 100.
    _dataLevel.levels = {Level{100, 0}};
    return;
  }
  // The ceiling is the experience of all levels together: rows of 100, 150 and 250 give 500.
  double total = 0;
  for (const Level& l : _dataLevel.levels) total += l.exp;
  _progress.SetExpCeiling(float(total));
}

void GameState::FirstRunWipe(const GameStateOptions& options) {
  RunFirstRunWipe(_prefs, _progress, options.skipTutorial);
}

void GameState::RepairProgress() {
  // With ten levels the valid range is 0 to 9, so a saved 10 goes back to 0. The saved experience
  // is left alone.
  if (_levelTableValid && _prefs.HasKey("Level")) {
    int level = _progress.Level();
    if (level < 0 || level >= int(_dataLevel.levels.size())) {
      engine::Log::Warning("Saved Level " + std::to_string(level) + " is outside the level table (0.." +
                           std::to_string(_dataLevel.levels.size() - 1) + "); it starts again from 0");
      _progress.SetLevel(0);
    }
  }
}

void GameState::Tick(bool pauseFeeling, bool pauseAlertness) {
  _now = _clock.Now();
  _needs.Decay(_now, pauseFeeling, pauseAlertness);
}

void GameState::Addition(StateType type, float count) {
  // The need and the experience it earns, with any level and reward that brings, are one commit.
  const auto change = _prefs.Transaction();
  _needs.Addition(type, count, _now, [this](float exp) {
    // A copy: the listener may clear itself.
    if (Callback<float> listener = _experienceListener) listener(exp);
    else CollectExp(exp);
  });
}

LevelRuleResult GameState::CollectExp(float value) {
  if (!_levelTableValid) return {};
  int level = _progress.Level();
  // Counts from 0 in memory only; the saved level changes just when a level is gained below.
  if (level < 0 || level >= int(_dataLevel.levels.size())) {
    engine::Log::Warning("Saved Level " + std::to_string(level) + " is outside the level table; counted from 0");
    level = 0;
  }
  LevelRuleResult r = ApplyLevelRule(_dataLevel, level, _progress.Exp(), value);
  // Level, experience and coins are committed together, so a kill cannot keep the level and lose
  // its reward. The event is raised after all three are set, so a listener reads the new values.
  const auto levelUp = _prefs.Transaction();
  if (!r.levelUp) {
    _progress.SetExp(r.exp);
    return r;
  }
  _progress.SetLevel(r.level);
  _progress.SetExp(r.exp);
  _wallet.Add(LockedType::Coin, r.reward);
  _levelGained.Raise();
  return r;
}

void GameState::InitializeFashion() {
  std::optional<std::string> saved = _prefs.ReadString(Wardrobe::KeyFashion);
  _wardrobe.InitializeFashion(saved);
}
