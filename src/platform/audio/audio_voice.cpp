/*
 * Forwards each call to the device under the voice id this handle owns, after checking through
 * Device that the device still exists. Opening happens in the constructor and closing in Close,
 * which the destructor and move assignment share. Moves hand over the id and empty the source, so
 * one handle at a time owns a voice.
 */
#include "platform/audio/audio_voice.h"

namespace engine {

AudioVoice::AudioVoice(AudioDevice& device) : device_(device.self_), id_(device.OpenVoice()) {}

AudioVoice::~AudioVoice() { Close(); }

AudioVoice::AudioVoice(AudioVoice&& other) noexcept
    : device_(std::move(other.device_)), id_(other.id_) {
  // An emptied source has nothing to close, so its destructor leaves the moved voice alone.
  other.device_.reset();
  other.id_ = -1;
}

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
  if (this == &other) return *this;
  // Give up the voice held so far first, or its slot would stay open with no handle to close it.
  Close();
  device_ = std::move(other.device_);
  id_ = other.id_;
  other.device_.reset();
  other.id_ = -1;
  return *this;
}

AudioDevice* AudioVoice::Device() const {
  std::shared_ptr<AudioDevice*> d = device_.lock();
  // The lock ends on return, so the raw pointer is for immediate use and must not be stored.
  return d ? *d : nullptr;
}

void AudioVoice::Close() {
  if (AudioDevice* d = Device()) d->CloseVoice(id_);
  device_.reset();
  id_ = -1;
}

void AudioVoice::Play(AudioClipPtr clip, bool loop) {
  if (AudioDevice* d = Device()) d->Play(id_, std::move(clip), loop);
}

void AudioVoice::Stop() {
  if (AudioDevice* d = Device()) d->Stop(id_);
}

void AudioVoice::SetClip(AudioClipPtr clip) {
  if (AudioDevice* d = Device()) d->SetClip(id_, std::move(clip));
}

void AudioVoice::SetVolume(float volume) {
  if (AudioDevice* d = Device()) d->SetVolume(id_, volume);
}

void AudioVoice::SetMute(bool mute) {
  if (AudioDevice* d = Device()) d->SetMute(id_, mute);
}

float AudioVoice::Volume() const {
  AudioDevice* d = Device();
  // Without a device this reads 1, the volume of a fresh voice.
  return d ? d->Volume(id_) : 1.0f;
}

bool AudioVoice::Mute() const {
  AudioDevice* d = Device();
  return d && d->Mute(id_);
}

bool AudioVoice::IsPlaying() const {
  AudioDevice* d = Device();
  return d && d->IsPlaying(id_);
}

bool AudioVoice::Loop() const {
  AudioDevice* d = Device();
  return d && d->Voice(id_).loop;
}

AudioClipPtr AudioVoice::Clip() const {
  AudioDevice* d = Device();
  return d ? d->Clip(id_) : nullptr;
}

float AudioVoice::ClipLength() const {
  AudioDevice* d = Device();
  return d ? d->ClipLength(id_) : 0.0f;
}

float AudioVoice::Time() const {
  AudioDevice* d = Device();
  return d ? d->Position(id_) : 0.0f;
}

}  // namespace engine
