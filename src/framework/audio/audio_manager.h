#pragma once
// The run-wide player of music and sound effects, and the keeper of the music, sound and
// vibration settings. It lives in the loading scene and keeps its object for the whole run.
//
// Music plays on one player, started only when that player is free (a scene stops the music
// before it leaves). Sound effects play once each on a pool of players that grows when all are
// busy and never shrinks; the same effect starts at most once per its blocking duration, so a
// button pressed every frame cannot stack copies. One more player, the cache, carries the one
// sound that may loop (running water, snoring, the drill) and is replaced at once by the next.
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/audio/audio_records.h"
#include "framework/audio/audio_source_pool.h"
#include "framework/audio/sound_type.h"
#include "framework/singleton.h"
#include "platform/scene/fields.h"

class AudioManager : public SingletonLate<AudioManager> {
 public:
  static constexpr const char* KEY_SOUND = "KEY_SOUND";
  static constexpr const char* KEY_MUSIC = "KEY_MUSIC";
  static constexpr const char* KEY_VIBRATION = "KEY_VIBRATION";
  // How many of the latest audible effects SoundsStarted keeps.
  static constexpr std::size_t kStartedKept = 100;

  // Editor data: the sound list file under the asset folder, read when the manager is created;
  // empty takes the two lists below as they are (tests fill them).
  std::string soundListPath = "audio/sounds.json";
  std::vector<AudioMusic> musicClipSource;
  std::vector<AudioSound> soundClipSource;
  // The player extra one-shot players are copied from; the first of the pool when empty.
  engine::Ref<AudioSourcePool> soundSourcePrefab;
  engine::Ref<AudioSourcePool> musicSource;
  engine::Ref<AudioSourcePool> soundSourceCache;
  std::vector<engine::Ref<AudioSourcePool>> listSoundSourcePools;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The three settings. Setting one saves it at once; sound and music also mute or unmute
  // their players, which keep playing silently while muted.
  bool Sound() const { return _sound; }
  void SetSound(bool value);
  bool Music() const { return _music; }
  void SetMusic(bool value);
  bool Vibration() const { return _vibration; }
  void SetVibration(bool value);

  // Loops the music with a 0.5 s fade-in; ignored while the music player is still in use.
  void Play(MusicType musicType);
  // Plays a sound once, unless it has no clip or started less than its duration ago.
  void Play(SoundType soundType);
  // Replaces what the cache player plays at once: the clip loops at full volume, or plays once.
  void PlayCache(SoundType soundType, bool loop);
  void StopCache();
  void StopMusic();
  // Fades out the cache and every one-shot player in use.
  void StopSound();
  void StopAll();
  // Vibrates the device once when vibration is on: for its default time, or `millisecond` ms.
  void Play();
  void Play(int millisecond);

  // The music whose player is in use, if any.
  std::optional<MusicType> PlayingMusic() const;
  // The latest sound effects started while the sound was on, oldest first.
  const std::deque<SoundType>& SoundsStarted() const { return _started; }
  // Seconds before `soundType` may start again.
  float BlockedFor(SoundType soundType) const { return _dictionarySoundTimes[std::size_t(soundType)]; }

 private:
  AudioSourcePool* FreePlayer();
  AudioSourcePool* AddPlayer();
  void ApplySoundMute();
  void NoteStarted(SoundType soundType);

  std::map<MusicType, engine::AudioClipPtr> _dictionaryMusic;
  std::map<SoundType, engine::AudioClipPtr> _dictionarySound;
  std::map<SoundType, float> _dictionarySoundDuration;
  std::array<float, kSoundTypeCount> _dictionarySoundTimes{};
  std::optional<MusicType> _musicType;
  std::deque<SoundType> _started;
  bool _sound = true;
  bool _music = true;
  bool _vibration = true;
};
