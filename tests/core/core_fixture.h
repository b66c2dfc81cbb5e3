#pragma once
// A game in a test: a fake clock, a store that tells what reached the disk, and an engine that
// can be torn down and started again on the same store, as when the player quits and returns.
#include <functional>
#include <memory>
#include <string>

#include "core/game_manager.h"
#include "core/my_pref.h"
#include "platform/engine/engine.h"
#include "platform/store/pref_map.h"

// Like the device store: writes are seen at once but reach the disk only with Save().
class FlushTrackingStore final : public engine::PrefStore {
 public:
  bool HasKey(std::string_view key) const override { return live_.Has(key); }
  int GetInt(std::string_view key, int d) const override { return live_.GetInt(key, d); }
  float GetFloat(std::string_view key, float d) const override { return live_.GetFloat(key, d); }
  std::string GetString(std::string_view key, std::string_view d) const override { return live_.GetString(key, d); }
  void SetInt(std::string_view key, int v) override { live_.Set(key, v); }
  void SetFloat(std::string_view key, float v) override { live_.Set(key, v); }
  void SetString(std::string_view key, std::string_view v) override { live_.Set(key, std::string(v)); }
  void DeleteKey(std::string_view key) override { live_.Erase(key); }
  void DeleteAll() override { live_.Clear(); }
  bool Save() override {
    disk_ = live_;
    ++saves_;
    return true;
  }

  const engine::PrefMap& disk() const { return disk_; }
  const engine::PrefMap& live() const { return live_; }
  int saves() const { return saves_; }
  // What the next start sees after a crash: only what was saved.
  void LoseUnsaved() { live_ = disk_; }

 private:
  engine::PrefMap live_, disk_;
  int saves_ = 0;
};

// Catalogues small enough to reason about in a test.
struct TestData {
  static std::vector<State> Needs(float reduce = 0.5f) {
    std::vector<State> s;
    for (StateType t : kAllStateTypes) s.push_back(State{t, reduce, 0, 0});
    return s;
  }
  static DataLevel Levels() { return DataLevel{{{100, 10}, {200, 20}, {300, 30}}}; }
};

class CoreGame {
 public:
  using Setup = std::function<void(GameManager&)>;

  explicit CoreGame(engine::Ticks start = engine::DateTime::ToTicks(2026, 3, 1, 8)) : clock(start) {}
  ~CoreGame() { Quit(); }

  // Starts the engine and the game; `setup` edits the editor fields before the game wakes.
  GameManager& Boot(const Setup& setup = {}) {
    Quit();
    eng = std::make_unique<engine::Engine>(engine::EngineSettings{}, engine::EngineServices{&clock, &store, &plain});
    GameManager& gm = eng->world().CreateObject("GameManager").AddComponent<GameManager>([&](GameManager& m) {
      if (setup) setup(m);
    });
    eng->Step(0.016f);  // first frame: Start, then the first decay
    return gm;
  }

  // The small catalogues instead of the shipped files.
  static void SmallData(GameManager& gm, float reduce = 0.5f) {
    gm.statesPath.clear();
    gm.dataLevelPath.clear();
    gm.states = TestData::Needs(reduce);
    gm.dataLevel = TestData::Levels();
  }

  void Quit() { eng.reset(); }
  void Frame() { eng->Step(0.016f); }
  void AdvanceMinutes(double minutes) { clock.AdvanceSeconds(minutes * 60.0); }

  // Saved values as the game names them, through the store directly.
  std::string Raw(const std::string& key) const { return "com.purrloft.pet" + key; }
  void PutString(const std::string& key, const std::string& v) { store.SetString(Raw(key), v); }
  void PutInt(const std::string& key, int v) { store.SetInt(Raw(key), v); }
  void PutFloat(const std::string& key, float v) { store.SetFloat(Raw(key), v); }
  bool Has(const std::string& key) const { return store.HasKey(Raw(key)); }
  std::string String(const std::string& key) const { return store.GetString(Raw(key), "<none>"); }
  int Int(const std::string& key, int d = -12345) const { return store.GetInt(Raw(key), d); }
  float Float(const std::string& key, float d = -12345) const { return store.GetFloat(Raw(key), d); }

  bool Logged(engine::LogLevel level, const std::string& part) const {
    for (const auto& e : eng->log().Entries())
      if (e.level == level && e.message.find(part) != std::string::npos) return true;
    return false;
  }

  engine::FakeClock clock;
  FlushTrackingStore store;
  FlushTrackingStore plain;
  std::unique_ptr<engine::Engine> eng;
};
