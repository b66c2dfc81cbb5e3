#pragma once
// An object's sound player: one clip at a time, once or looping, with a volume and a mute
// that keeps the sound running silently.
#include <string>

#include "platform/audio/audio_voice.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::string clipPath;  // editor field "clip": relative to assets/
  bool loop = false;
  bool playOnAwake = false;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override { voice_ = AudioVoice(); }

  void Play();
  void PlayOneShot(AudioClipPtr clip);
  void Stop();
  void SetClip(AudioClipPtr clip);
  AudioClipPtr clip() const { return voice_.Clip(); }
  void SetLoop(bool on) { loop = on; }
  void SetVolume(float v);
  float volume() const { return voice_.Valid() ? voice_.Volume() : volume_; }
  void SetMute(bool m);
  bool mute() const { return voice_.Valid() ? voice_.Mute() : mute_; }
  bool isPlaying() const { return voice_.IsPlaying(); }
  float ClipLength() const { return voice_.ClipLength(); }

 private:
  AudioVoice voice_;
  AudioClipPtr pending_;
  float volume_ = 1;
  bool mute_ = false;
};

}  // namespace engine
