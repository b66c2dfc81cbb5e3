#pragma once
// The engine's sound output. Voices are numbered players; each plays one clip at a time, once
// or looping, at its own volume, and can be muted (a muted voice keeps playing silently, its
// position advancing, so unmuting resumes where the sound has got to).
//
// Whether a voice is playing is tracked from the clip length and the frame time passed to
// Advance(), not from the sound card, so the game sees the same timeline with real output,
// without a sound card, and in the headless driver.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/late_assets.h"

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

  // Loads a sound file (WAV or Ogg Vorbis, see sound_file.h); null with a warning when it is
  // missing or unreadable. A missing file that is on its way gives a pending clip at once: a
  // looping voice started on it waits silently and starts when the file has arrived (Advance
  // looks for it), a one-shot started before then is not heard.
  AudioClipPtr LoadClip(const std::string& path);
  // Which missing files are still to come; the platform's answer unless a test sets its own.
  std::function<bool(const std::string&)> arrivesLater = AssetArrivesLater;
  // Clips whose files have not arrived yet.
  std::size_t PendingClips() const { return late_.size(); }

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
  // clip has run out stops playing. Also takes in at most one pending clip whose file has come,
  // the ones waited for by a voice first, so a frame decodes one sound at most.
  void Advance(float dt);

  // Names of the clips started, in order, for the headless driver's report.
  const std::vector<std::string>& StartedLog() const { return started_; }
  void ClearStartedLog() { started_.clear(); }

 protected:
  // Hooks for a real output. `wav` holds the file's bytes when the clip was just read from a WAV
  // file (empty for other formats: the clip's samples are all there is).
  virtual void OutputLoad(AudioClip& /*clip*/, std::span<const std::uint8_t> /*wav*/) {}
  virtual void OutputStart(VoiceId /*id*/, const AudioClip& /*clip*/, bool /*loop*/, float /*gain*/) {}
  virtual void OutputStop(VoiceId /*id*/) {}
  virtual void OutputGain(VoiceId /*id*/, float /*gain*/) {}
  // Called before the device goes so a real output can halt everything it plays.
  void StopAllVoices();

 private:
  friend class AudioVoice;
  struct LateClip {
    std::string path;  // as the game named it
    std::shared_ptr<AudioClip> clip;
  };
  VoiceState* Find(VoiceId id);
  static float Gain(const VoiceState& v) { return v.mute ? 0.0f : v.volume; }
  // Reads and decodes `file` into `clip`, then hands it to the output.
  bool Decode(AudioClip& clip, const std::string& file);
  void TakeInArrived();
  bool Awaited(const AudioClip& clip) const;

  std::vector<VoiceState> voices_;
  std::vector<LateClip> late_;
  std::size_t lateCursor_ = 0;
  std::vector<std::string> started_;
  // Voices hold a weak reference, so a voice that outlives its device does nothing.
  std::shared_ptr<AudioDevice*> self_;
};

}  // namespace engine
