#pragma once
// The engine's sound output. Voices are numbered players; each plays one clip at a time, once
// or looping, at its own volume, and can be muted (a muted voice keeps playing silently, its
// position advancing, so unmuting resumes where the sound has got to).
//
// Whether a voice is playing is tracked from the clip length and the frame time passed to
// Advance(), not from the sound card, so the game sees the same timeline with real output,
// without a sound card, and in the headless driver.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

class AudioVoice;

using VoiceId = int;

struct VoiceState {
  bool open = false;
  AudioClipPtr clip;
  bool loop = false;
  bool playing = false;
  float volume = 1;
  bool mute = false;
  float position = 0;  // seconds into the clip
};

class AudioDevice {
 public:
  AudioDevice();
  virtual ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Loads a WAV file; null with a warning when it is missing or unreadable.
  AudioClipPtr LoadClip(const std::string& path);

  // A new voice: no clip, volume 1, not muted. The handle closes the voice when it goes.
  AudioVoice CreateVoice();

  VoiceId OpenVoice();
  void CloseVoice(VoiceId id);
  // Starts `clip` from its beginning, replacing whatever the voice played; null stops the voice.
  void Play(VoiceId id, AudioClipPtr clip, bool loop);
  void Stop(VoiceId id);
  // Stops the voice and makes `clip` (possibly null) its current clip without starting it.
  void SetClip(VoiceId id, AudioClipPtr clip);
  void SetVolume(VoiceId id, float volume);  // clamped to 0..1
  void SetMute(VoiceId id, bool mute);

  bool IsPlaying(VoiceId id) const;
  float Volume(VoiceId id) const;
  bool Mute(VoiceId id) const;
  AudioClipPtr Clip(VoiceId id) const;
  float ClipLength(VoiceId id) const;  // 0 without a clip
  float Position(VoiceId id) const;
  // Unknown or closed ids read as a default, closed voice.
  const VoiceState& Voice(VoiceId id) const;

  // Moves every playing voice on by `dt` seconds (unscaled frame time); a one-shot voice whose
  // clip has run out stops playing.
  void Advance(float dt);

  // Names of the clips started, in order, for the headless driver's report.
  const std::vector<std::string>& StartedLog() const { return started_; }
  void ClearStartedLog() { started_.clear(); }

 protected:
  // Hooks for a real output. `wav` holds the file's bytes when a clip has just been decoded.
  virtual void OutputLoad(AudioClip& /*clip*/, std::span<const std::uint8_t> /*wav*/) {}
  virtual void OutputStart(VoiceId /*id*/, const AudioClip& /*clip*/, bool /*loop*/, float /*gain*/) {}
  virtual void OutputStop(VoiceId /*id*/) {}
  virtual void OutputGain(VoiceId /*id*/, float /*gain*/) {}
  // Called before the device goes so a real output can halt everything it plays.
  void StopAllVoices();

 private:
  friend class AudioVoice;
  VoiceState* Find(VoiceId id);
  static float Gain(const VoiceState& v) { return v.mute ? 0.0f : v.volume; }

  std::vector<VoiceState> voices_;
  std::vector<std::string> started_;
  // Voices hold a weak reference, so a voice that outlives its device does nothing.
  std::shared_ptr<AudioDevice*> self_;
};

}  // namespace engine
