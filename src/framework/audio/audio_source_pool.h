#pragma once
// One player of the audio manager: an engine audio source with the fades and the "in use"
// mark the manager picks free players by. Its object is shown while it plays and hidden when
// it is done. Fades and the end of a one-shot run in real time, like the sound itself, so a
// paused game (time scale 0) neither holds a player nor freezes a fade.
#include "platform/audio/audio_clip.h"
#include "platform/scene/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/tween/tween_handle.h"

class AudioSourcePool : public engine::Component {
 public:
  static constexpr float kDefaultFade = 0.5f;  // seconds, for a fade-in asked with 0 and every fade-out

  engine::Ref<engine::AudioSource> audioSource;  // the object's own source when left empty
  float maxVolume = 1.0f;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // In use: playing, or holding its sound until it ends. A player that is fading out after
  // Stop is free again.
  bool IsPlaying() const { return _isPlaying; }

  // Loops `audioClip`, unless the player is already in use. The volume rises from 0 to
  // maxVolume over `fadeTime` seconds (0.5 s for 0); a negative `fadeTime` starts at maxVolume.
  void Play(engine::AudioClipPtr audioClip, float fadeTime = 0);
  // Plays `audioClip` once at maxVolume; the player is free again when the clip has run out.
  void PlayOneShot(engine::AudioClipPtr audioClip);
  // Frees the player: at once with `isSkip` or while muted, otherwise after a 0.5 s fade-out.
  void Stop(bool isSkip = false);
  // false mutes the source (it keeps playing silently), true makes it heard again.
  void UnMute(bool value);

 private:
  engine::AudioSource* Source() const { return audioSource.Get(); }
  void Show();
  // Cancels the running fade and a pending one-shot end.
  void KillTimers();
  void Fade(float to, float duration, bool finishAfter);
  // Stops the source, drops its clip and hides the object.
  void Finish();

  bool _isPlaying = false;
  engine::TweenHandle _tween;
  engine::TweenHandle _oneShotEnd;
};
