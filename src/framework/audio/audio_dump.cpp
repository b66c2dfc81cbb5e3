/*
 * Builds a JSON picture of the audio state from the running manager, or from the device's own log
 * when there is none.
 */
#include "framework/audio/audio_dump.h"

#include "framework/audio/audio_manager.h"
#include "platform/audio/audio_device.h"

engine::Json DumpAudioState(const engine::AudioDevice& device) {
  engine::Json d = engine::Json::object();
  AudioManager* audio = AudioManager::Instance;
  if (!audio) {
    d["sounds"] = device.StartedLog();
    return d;
  }
  engine::Json sounds = engine::Json::array();
  for (SoundType s : audio->SoundsStarted()) sounds.push_back(std::string(SoundTypeName(s)));
  d["sounds"] = std::move(sounds);
  std::optional<MusicType> music = audio->PlayingMusic();
  // A default Json is null, so the key stays present when no music is in use.
  d["music"] = music ? engine::Json(std::string(MusicTypeName(*music))) : engine::Json();
  d["audioSwitches"] = {{"sound", audio->Sound()}, {"music", audio->Music()}, {"vibration", audio->Vibration()}};
  return d;
}
