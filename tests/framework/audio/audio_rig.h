#pragma once
// An audio manager on its own: a fresh engine with silent output and an in-memory store, the
// manager built from scene data with a few players, and clips made in memory.
#include <memory>
#include <string>

#include "framework/audio/audio_manager.h"
#include "framework/framework_components.h"
#include "platform/audio/audio_device.h"
#include "platform/engine/engine.h"
#include "platform/store/memory_pref_store.h"

namespace audio_test {

// A silent clip of that length.
inline engine::AudioClipPtr Clip(const std::string& name, float seconds) {
  auto c = std::make_shared<engine::AudioClip>();
  c->name = name;
  c->sampleRate = 1000;
  c->channels = 1;
  c->samples.assign(std::size_t(seconds * 1000), 0);
  c->length = seconds;
  return c;
}

inline engine::Json Player(const std::string& name, float maxVolume = 1.0f) {
  return {{"name", name},
          {"active", false},
          {"components",
           {{{"type", "AudioSource"}}, {{"type", "AudioSourcePool"}, {"audioSource", "."}, {"maxVolume", maxVolume}}}}};
}

// The manager's object with a music player, a cache player and `pooled` one-shot players.
inline engine::Json ManagerData(int pooled) {
  engine::Json children = {Player("MusicSource", 0.8f), Player("SoundSourceCache")};
  engine::Json pools = engine::Json::array();
  for (int i = 1; i <= pooled; ++i) {
    children.push_back(Player("Pool" + std::to_string(i)));
    pools.push_back("./Pool" + std::to_string(i));
  }
  engine::Json manager = {{"type", "AudioManager"},
                          {"soundList", ""},
                          {"soundSourcePrefab", "./Pool1"},
                          {"musicSource", "./MusicSource"},
                          {"soundSourceCache", "./SoundSourceCache"},
                          {"listSoundSourcePools", pools}};
  return {{"name", "AudioManager"}, {"components", {manager}}, {"children", children}};
}

struct Rig {
  engine::MemoryPrefStore store;
  std::unique_ptr<engine::Engine> eng;
  AudioManager* audio = nullptr;

  explicit Rig(int pooled = 2) { Boot(pooled); }

  // A new run on the same store, as after the player restarts the game.
  void Boot(int pooled = 2) {
    eng.reset();
    engine::EngineServices services;
    services.obscuredStore = &store;
    eng = std::make_unique<engine::Engine>(engine::EngineSettings{}, services);
    RegisterFrameworkComponents(eng->registry());
    engine::Object* root = eng->world().Instantiate(ManagerData(pooled));
    audio = root->GetComponent<AudioManager>();
    audio->soundClipSource = {
        {"Touch", SoundType::Touch, Clip("Touch", 0.3f), 0.1f},
        {"Button", SoundType::Button, Clip("Button", 0.3f), 0.1f},
        {"SinkLoop", SoundType::SinkLoop, Clip("SinkLoop", 2.0f), 0.1f},
        {"Shower", SoundType::Shower, Clip("Shower", 2.0f), 0.1f},
        {"Eat", SoundType::Eat, Clip("Eat", 0.5f), 1.0f},
    };
    for (int i = 0; i < 10; ++i) {
      auto type = SoundType(int(SoundType::DentistTrayAppear) + i);
      audio->soundClipSource.push_back({"", type, Clip(std::string(SoundTypeName(type)), 1.0f), 0.1f});
    }
    audio->musicClipSource = {{"Home", MusicType::Home, Clip("Home", 30)}, {"Town", MusicType::Town, Clip("Town", 30)}};
    Frames(1);  // the manager's first frame: switches read, maps built
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng->Step(1.0f / 60);
  }
  void RunFor(float seconds) { Frames(int(seconds * 60 + 0.5f)); }

  AudioSourcePool& Music() const { return *audio->musicSource.Get(); }
  AudioSourcePool& Cache() const { return *audio->soundSourceCache.Get(); }
  engine::AudioSource& SourceOf(const AudioSourcePool& p) const { return *p.audioSource.Get(); }

  // What the store has made durable under the application identifier and `key`; -1 for nothing.
  int Saved(const std::string& key) const {
    std::string k = eng->settings().appId + key;
    return store.Saved().Has(k) ? store.Saved().GetInt(k, -1) : -1;
  }

  int Started() const { return int(audio->SoundsStarted().size()); }
};

}  // namespace audio_test
