/*
 * Loads the sound list, indexes it by type and starts music and effects on AudioSourcePool
 * players, while keeping the three saved settings. Awake reads the list and Start builds the
 * lookup maps from it, so a play request made before Start finds no clip. An effect request passes
 * the clip lookup, then the blocking timer, then the search for a free player, and is dropped
 * quietly at the first step that fails. Update counts the blocking timers down. The sound setting
 * is pushed to the players as a mute, so playback and blocking go on while it is off.
 */
#include "framework/audio/audio_manager.h"

#include <algorithm>

#include "framework/saved_setting.h"
#include "framework/audio/sound_list.h"
#include "platform/engine/engine.h"

void AudioManager::Fields(engine::FieldVisitor& v) {
  v.Field("soundList", soundListPath);
  v.Field("soundSourcePrefab", soundSourcePrefab);
  v.Field("musicSource", musicSource);
  v.Field("soundSourceCache", soundSourceCache);
  v.Field("listSoundSourcePools", listSoundSourcePools);
}

void AudioManager::Awake() {
  // Done before the early returns, so the object persists even when no list is loaded.
  gameObject().world().MarkPersistent(gameObject());
  if (soundListPath.empty()) return;
  engine::World& world = gameObject().world();
  std::optional<engine::Json> file = engine::LoadJsonFile(world.AssetDir() + "/" + soundListPath);
  if (!file) {
    engine::Log::Warning("AudioManager: no sound list at " + soundListPath + ": the game plays silently");
    return;
  }
  // Without a clip store each lookup yields null. Such entries still reach the maps, which is why
  // the play methods test the clip as well as the key.
  SoundList list = ReadSoundList(
      *file, [clips = world.clips()](const std::string& path) { return clips ? clips->Get(path) : nullptr; },
      soundListPath);
  musicClipSource = std::move(list.music);
  soundClipSource = std::move(list.sounds);
}

void AudioManager::Start() {
  // The setters also save, so a first run writes the default true back to the settings.
  SetSound(saved_setting::GetBool(KEY_SOUND, true));
  SetMusic(saved_setting::GetBool(KEY_MUSIC, true));
  SetVibration(saved_setting::GetBool(KEY_VIBRATION, true));

  // A type listed twice is an editor mistake: the first entry wins and the second is named.
  for (const AudioMusic& m : musicClipSource) {
    // emplace leaves an existing key untouched and reports false, which is how the first entry
    // wins.
    if (!_dictionaryMusic.emplace(m.musicType, m.audioClip).second)
      engine::Log::Warning("AudioManager: music " + std::string(MusicTypeName(m.musicType)) + " listed twice");
  }
  for (const AudioSound& s : soundClipSource) {
    if (!_dictionarySound.emplace(s.soundType, s.audioClip).second) {
      engine::Log::Warning("AudioManager: sound " + std::string(SoundTypeName(s.soundType)) + " listed twice");
      // Skipping the rest keeps the duration paired with the first clip: for entries of 0.1 and
      // 0.5 seconds, 0.1 stays.
      continue;
    }
    _dictionarySoundDuration[s.soundType] = s.duration;
  }
  _dictionarySoundTimes.fill(0);

  if (AudioSourcePool* music = musicSource.Get()) music->UnMute(_music);
  ApplySoundMute();
}

void AudioManager::Update() {
  // Unscaled time lets the blocks run out while the game is paused at time scale 0.
  float dt = engine::Time::unscaledDeltaTime();
  for (float& left : _dictionarySoundTimes)
    if (left > 0) left = std::max(0.0f, left - dt);
}

void AudioManager::SetSound(bool value) {
  _sound = value;
  saved_setting::SetBool(KEY_SOUND, value);
  ApplySoundMute();
}

void AudioManager::SetMusic(bool value) {
  _music = value;
  saved_setting::SetBool(KEY_MUSIC, value);
  if (AudioSourcePool* music = musicSource.Get()) music->UnMute(value);
}

void AudioManager::SetVibration(bool value) {
  _vibration = value;
  saved_setting::SetBool(KEY_VIBRATION, value);
}

void AudioManager::ApplySoundMute() {
  if (AudioSourcePool* cache = soundSourceCache.Get()) cache->UnMute(_sound);
  for (auto& ref : listSoundSourcePools)
    if (AudioSourcePool* p = ref.Get()) p->UnMute(_sound);
}

void AudioManager::Play(MusicType musicType) {
  AudioSourcePool* music = musicSource.Get();
  // A player fading out after Stop no longer counts as playing, so new music may take it over
  // before the fade ends.
  if (!music || music->IsPlaying()) return;
  auto it = _dictionaryMusic.find(musicType);
  if (it == _dictionaryMusic.end() || !it->second) return;
  _musicType = musicType;
  music->Play(it->second, 0.5f);
}

void AudioManager::Play(SoundType soundType) {
  auto it = _dictionarySound.find(soundType);
  if (it == _dictionarySound.end() || !it->second) return;
  // A reference, because the same slot is set again below once the sound has started. With a
  // duration of 0.1 and frames of 0.016 seconds, the seventh Update brings it to 0.
  float& left = _dictionarySoundTimes[std::size_t(soundType)];
  if (left > 0) return;
  AudioSourcePool* player = FreePlayer();
  if (!player) return;
  player->PlayOneShot(it->second);
  // Set after a player was found, so a failed attempt does not block the next one.
  left = _dictionarySoundDuration[soundType];
  NoteStarted(soundType);
}

void AudioManager::PlayCache(SoundType soundType, bool loop) {
  AudioSourcePool* cache = soundSourceCache.Get();
  if (!cache) return;
  // Stopping comes before the lookup, so a type without a clip still silences the previous sound.
  // It is also needed for looping, as the player's Play ignores a request while in use.
  cache->Stop(true);
  auto it = _dictionarySound.find(soundType);
  if (it == _dictionarySound.end() || !it->second) {
    engine::Log::Warning("AudioManager: no clip for " + std::string(SoundTypeName(soundType)) + " to play");
    return;
  }
  // The negative fade time makes the loop start at the player's maxVolume without a fade-in.
  if (loop) cache->Play(it->second, -1);
  else cache->PlayOneShot(it->second);
  NoteStarted(soundType);
}

void AudioManager::StopCache() {
  if (AudioSourcePool* cache = soundSourceCache.Get()) cache->Stop();
}

void AudioManager::StopMusic() {
  AudioSourcePool* music = musicSource.Get();
  if (music && music->IsPlaying()) music->Stop();
}

void AudioManager::StopSound() {
  StopCache();
  // Players already fading out are not in use and are left to finish.
  for (auto& ref : listSoundSourcePools)
    if (AudioSourcePool* p = ref.Get(); p && p->IsPlaying()) p->Stop();
}

void AudioManager::StopAll() {
  StopMusic();
  StopSound();
}

void AudioManager::Play() {
  if (_vibration) engine::Engine::Current().vibration().Vibrate();
}

void AudioManager::Play(int millisecond) {
  if (!_vibration) return;
  // Tested after the setting, so a bad length gives no warning while vibration is off.
  if (millisecond <= 0) {
    engine::Log::Warning("AudioManager: a vibration of " + std::to_string(millisecond) + " ms is not played");
    return;
  }
  engine::Engine::Current().vibration().Vibrate(millisecond);
}

std::optional<MusicType> AudioManager::PlayingMusic() const {
  AudioSourcePool* music = musicSource.Get();
  // `_musicType` is not cleared when the music stops, so it means something only while the player
  // is in use.
  return music && music->IsPlaying() ? _musicType : std::nullopt;
}

// Takes the first idle player in list order and skips references whose object is gone.
AudioSourcePool* AudioManager::FreePlayer() {
  for (auto& ref : listSoundSourcePools)
    if (AudioSourcePool* p = ref.Get(); p && !p->IsPlaying()) return p;
  return AddPlayer();
}

AudioSourcePool* AudioManager::AddPlayer() {
  AudioSourcePool* model = soundSourcePrefab.Get();
  // The prefab comes first as template, then the first pooled player; both may be missing.
  if (!model && !listSoundSourcePools.empty()) model = listSoundSourcePools.front().Get();
  engine::World& world = gameObject().world();
  engine::Object* copy = model ? world.Instantiate(model->gameObject(), &gameObject()) : nullptr;
  AudioSourcePool* player = copy ? copy->GetComponent<AudioSourcePool>() : nullptr;
  if (!player) {
    // Without a usable template a plain player still lets the sound be heard.
    engine::Object& plain = world.CreateObject("SoundSourcePool", &gameObject());
    plain.AddComponent<engine::AudioSource>();
    player = &plain.AddComponent<AudioSourcePool>(
        [volume = model ? model->maxVolume : 1.0f](AudioSourcePool& p) { p.maxVolume = volume; });
  }
  // SetSound reaches just the players that exist when it is called. Without this line a player
  // added while the sound is off would be heard.
  player->UnMute(_sound);
  listSoundSourcePools.emplace_back(*player);
  return player;
}

void AudioManager::NoteStarted(SoundType soundType) {
  if (!_sound) return;
  _started.push_back(soundType);
  // The 101st entry pushes out the oldest, so the log stays at 100.
  if (_started.size() > kStartedKept) _started.pop_front();
}
