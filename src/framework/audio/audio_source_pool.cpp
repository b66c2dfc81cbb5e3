/*
 * Drives one audio source through looping or one-shot playback, fades and release back to the
 * manager. `_isPlaying` marks the player as taken, while two tween handles hold the work still to
 * come: the volume fade and the end of a one-shot. Both starting methods cancel these timers
 * first, because a player can be taken again while its last fade-out is running. Release hides the
 * object, either at once or when the fade-out completes.
 */
#include "framework/audio/audio_source_pool.h"

#include "platform/tween/tween_manager.h"

void AudioSourcePool::Fields(engine::FieldVisitor& v) {
  v.Field("audioSource", audioSource);
  v.Field("maxVolume", maxVolume);
}

void AudioSourcePool::Awake() {
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  engine::AudioSource* source = Source();
  if (!source) {
    engine::Log::Warning("AudioSourcePool " + gameObject().Path() + " has no audio source: it stays silent");
    return;
  }
  // Clears whatever clip was set up on the source, so it holds none until a play method is called.
  source->SetClip(nullptr);
  source->SetVolume(1);
}

void AudioSourcePool::Show() { gameObject().SetActive(true); }

void AudioSourcePool::KillTimers() {
  _tween.Kill();
  _oneShotEnd.Kill();
}

void AudioSourcePool::Play(engine::AudioClipPtr audioClip, float fadeTime) {
  Show();
  if (_isPlaying) return;
  engine::AudioSource* source = Source();
  if (!source) return;
  _isPlaying = true;
  // A fade-out left from Stop would otherwise end in Finish and cut off the new loop.
  KillTimers();
  source->SetClip(std::move(audioClip));
  source->SetLoop(true);
  source->Play();
  // Unheard, a fade would only leave the volume wherever it was when the sound comes back on.
  if (source->mute() || fadeTime < 0) {
    source->SetVolume(maxVolume);
    return;
  }
  source->SetVolume(0);
  Fade(maxVolume, fadeTime == 0 ? kDefaultFade : fadeTime, false);
}

void AudioSourcePool::PlayOneShot(engine::AudioClipPtr audioClip) {
  engine::AudioSource* source = Source();
  if (!source || !audioClip) return;
  Show();
  _isPlaying = true;
  // A player picked while fading out must not have that fade cut its new sound.
  KillTimers();
  source->SetVolume(maxVolume);
  // Read before the clip pointer is moved away on the next line.
  float length = audioClip->length;
  source->PlayOneShot(std::move(audioClip));
  // There is no in-use guard here, so a second one-shot on a busy player restarts this wait: after
  // a 2 second clip, a 1 second clip begun at 0.5 frees the player at 1.5.
  _oneShotEnd = engine::TweenManager::Current().DelayedCall(
      length,
      engine::WhileAlive(engine::Ref<AudioSourcePool>(*this),
                         [](AudioSourcePool& p) {
                           p._isPlaying = false;
                           p.gameObject().SetActive(false);
                         }),
      true);
}

void AudioSourcePool::Stop(bool isSkip) {
  if (!_isPlaying) return;
  // Cleared before the fade so the player can be picked again at once. A further Stop during the
  // fade returns above and lets it run on.
  _isPlaying = false;
  KillTimers();
  engine::AudioSource* source = Source();
  // A muted fade could not be heard, so the player finishes directly.
  if (isSkip || !source || source->mute()) return Finish();
  Fade(0, kDefaultFade, true);
}

void AudioSourcePool::UnMute(bool value) {
  if (engine::AudioSource* source = Source()) source->SetMute(!value);
}

// The volume is read and written through a weak reference, so a tween that outlives the player
// touches nothing. Starting from the current volume, a player stopped at 0.4 during its fade-in
// falls from 0.4 and not from maxVolume.
void AudioSourcePool::Fade(float to, float duration, bool finishAfter) {
  engine::Ref<AudioSourcePool> self(*this);
  _tween = engine::TweenManager::Current()
               .To<float>(
                   [self] {
                     AudioSourcePool* p = self.Get();
                     return p && p->Source() ? p->Source()->volume() : 0.0f;
                   },
                   [self](float v) {
                     AudioSourcePool* p = self.Get();
                     if (p && p->Source()) p->Source()->SetVolume(v);
                   },
                   to, duration)
               .SetEase(engine::Ease::Linear)
               .SetUpdate(true)
               .SetTarget(this)
               .OnComplete(engine::WhileAlive(self, [finishAfter](AudioSourcePool& p) {
                 p._tween.Reset();
                 if (finishAfter) p.Finish();
               }));
}

// Hides the object even when the source is gone.
void AudioSourcePool::Finish() {
  if (engine::AudioSource* source = Source()) {
    source->Stop();
    source->SetClip(nullptr);
  }
  gameObject().SetActive(false);
}
