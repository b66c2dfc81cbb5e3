#pragma once
// A handle on one voice of an AudioDevice, the player a sound component wraps. Move-only; the
// voice is closed when the handle goes. A default or moved-from handle, or one whose device is
// gone, ignores every call and reads as stopped.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"

namespace engine {

class AudioVoice {
 public:
  AudioVoice() = default;
  explicit AudioVoice(AudioDevice& device);
  ~AudioVoice();
  AudioVoice(AudioVoice&& other) noexcept;
  AudioVoice& operator=(AudioVoice&& other) noexcept;
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  void Play(AudioClipPtr clip, bool loop);
  // Plays the clip once; the voice stops playing when the clip's length has passed.
  void PlayOneShot(AudioClipPtr clip) { Play(std::move(clip), false); }
  void Stop();
  void SetClip(AudioClipPtr clip);
  void SetVolume(float volume);
  float Volume() const;
  void SetMute(bool mute);
  bool Mute() const;
  bool IsPlaying() const;
  bool Loop() const;
  AudioClipPtr Clip() const;
  float ClipLength() const;
  float Time() const;  // seconds into the clip
  bool Valid() const { return Device() != nullptr; }
  VoiceId Id() const { return id_; }

 private:
  AudioDevice* Device() const;
  void Close();

  std::weak_ptr<AudioDevice*> device_;
  VoiceId id_ = -1;
};

}  // namespace engine
