/*
 * Holds the clip, volume and mute set before Awake and hands them to the voice that Awake creates.
 * Later calls go to that voice directly.
 */
#include "platform/scene/audio/audio_source.h"

#include "platform/scene/audio/clip_library.h"
#include "platform/scene/world.h"

namespace engine {

void AudioSource::Fields(FieldVisitor& v) {
  v.Field("clip", clipPath);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
  v.Field("volume", volume_);
  v.Field("mute", mute_);
}

void AudioSource::Awake() {
  ClipLibrary* clips = gameObject().world().clips();
  if (!clips) return;
  voice_ = clips->device().CreateVoice();
  voice_.SetVolume(volume_);
  voice_.SetMute(mute_);
  // A clip given through SetClip before Awake wins over the one clipPath names.
  if (pending_) voice_.SetClip(pending_);
  else if (!clipPath.empty()) voice_.SetClip(clips->Get(clipPath));
  pending_ = nullptr;
  if (playOnAwake) Play();
}

// Passes loop afresh each time, since SetLoop only stores the flag: a change reaches the voice at
// the next Play.
void AudioSource::Play() { voice_.Play(voice_.Clip(), loop); }

void AudioSource::PlayOneShot(AudioClipPtr c) { voice_.PlayOneShot(std::move(c)); }

void AudioSource::Stop() { voice_.Stop(); }

void AudioSource::SetClip(AudioClipPtr c) {
  if (!voice_.Valid()) {
    pending_ = std::move(c);
    return;
  }
  voice_.SetClip(std::move(c));
}

void AudioSource::SetVolume(float v) {
  volume_ = v;
  voice_.SetVolume(v);
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  voice_.SetMute(m);
}

}  // namespace engine
