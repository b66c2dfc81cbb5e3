#pragma once
// A game in a test: a fake clock, a store that tells what reached the disk, and an engine that
// can be torn down and started again on the same store, as when the player quits and returns.
#include <functional>
#include <memory>
#include <string>

#include "core/game_manager.h"
#include "core/my_pref.h"
#include "platform/engine/engine.h"
#include "platform/store/memory_pref_store.h"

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
  // Like the device store: writes are seen at once but reach Saved() only with Save().
  engine::MemoryPrefStore store;
  engine::MemoryPrefStore plain;
  std::unique_ptr<engine::Engine> eng;
};
