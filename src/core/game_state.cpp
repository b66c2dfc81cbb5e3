#include "core/game_state.h"

#include <cassert>
#include <cmath>

#include "core/first_run_wipe.h"
#include "core/need_catalogue.h"
#include "platform/base/log.h"

namespace {

GameState* g_current = nullptr;

FashionDataSave WithBaseSkin(FashionDataSave record) {
  if (record.fashionSkin.empty()) record.fashionSkin = {GameState::kBaseSkin};
  return record;
}

}  // namespace

GameState::GameState(engine::PrefStore& store, const engine::Clock& clock, GameCatalogues catalogues,
                     GameStateOptions options)
    : clock_(clock),
      prefs_(store, options.appId),
      progress_(prefs_),
      wallet_(prefs_),
      needs_(prefs_),
      chores_(prefs_, progress_),
      food_(prefs_, std::move(catalogues.foodData)),
      wardrobe_(std::move(catalogues.fashionData), WithBaseSkin(std::move(catalogues.fashionDataSave))) {
  previous_ = g_current;
  g_current = this;
  wardrobe_.SetSaver([this](const std::string& json) { prefs_.SetString(Wardrobe::KeyFashion, json); });
  CheckCatalogues(catalogues);
  FirstRunWipe(options);
  now_ = clock_.Now();
  RepairProgress();
  chores_.NewDayReset(now_);
  needs_.LoadNeeds(now_);
}

GameState::~GameState() {
  if (g_current == this) g_current = previous_;
}

GameState& GameState::Current() {
  assert(g_current && "no game state is running");
  return *g_current;
}

bool GameState::HasCurrent() { return g_current != nullptr; }

void GameState::CheckCatalogues(GameCatalogues& c) {
  bool needsOk = c.states.size() == std::size_t(kStateTypeCount);
  for (std::size_t i = 0; needsOk && i < c.states.size(); ++i)
    needsOk = c.states[i].type == StateType(i) && std::isfinite(c.states[i].reduce) && c.states[i].reduce > 0;
  if (!needsOk) {
    engine::Log::Error("Needs: the list must hold the four needs in order with rates above 0; fallback rates are used");
    Problems unused;
    c.states = ParseNeedCatalogue(engine::Json::object(), unused);
  }
  needs_.states = std::move(c.states);

  dataLevel_ = std::move(c.dataLevel);
  levelTableValid_ = c.levelFileRead && !dataLevel_.levels.empty();
  for (const Level& l : dataLevel_.levels) levelTableValid_ = levelTableValid_ && l.exp > 0 && l.reward >= 0;
  if (!levelTableValid_) {
    engine::Log::Error("Level table unusable: experience is not recorded this run, the saved level is kept");
    dataLevel_.levels = {Level{100, 0}};
    return;
  }
  double total = 0;
  for (const Level& l : dataLevel_.levels) total += l.exp;
  progress_.SetExpCeiling(float(total));
}

void GameState::FirstRunWipe(const GameStateOptions& options) {
  RunFirstRunWipe(prefs_, progress_, options.skipTutorial);
}

void GameState::RepairProgress() {
  if (levelTableValid_ && prefs_.HasKey("Level")) {
    int level = progress_.Level();
    if (level < 0 || level >= int(dataLevel_.levels.size())) {
      engine::Log::Warning("Saved Level " + std::to_string(level) + " is outside the level table (0.." +
                           std::to_string(dataLevel_.levels.size() - 1) + "); it starts again from 0");
      progress_.SetLevel(0);
    }
  }
}

void GameState::Tick(bool pauseFeeling, bool pauseAlertness) {
  now_ = clock_.Now();
  needs_.Decay(now_, pauseFeeling, pauseAlertness);
}

void GameState::Addition(StateType type, float count, const Callback<float>& earnExp) {
  needs_.Addition(type, count, now_, [&](float exp) {
    if (earnExp) earnExp(exp);
    else CollectExp(exp);
  });
}

LevelRuleResult GameState::CollectExp(float value) {
  if (!levelTableValid_) return {};
  int level = progress_.Level();
  if (level < 0 || level >= int(dataLevel_.levels.size())) {
    engine::Log::Warning("Saved Level " + std::to_string(level) + " is outside the level table; counted from 0");
    level = 0;
  }
  LevelRuleResult r = ApplyLevelRule(dataLevel_, level, progress_.Exp(), value);
  if (!r.levelUp) {
    progress_.SetExp(r.exp);
    return r;
  }
  progress_.SetLevel(r.level);
  progress_.SetExp(r.exp);
  wallet_.Add(LockedType::Coin, r.reward);
  return r;
}

void GameState::InitializeFashion() {
  std::optional<std::string> saved = prefs_.ReadString(Wardrobe::KeyFashion);
  wardrobe_.InitializeFashion(saved);
}
