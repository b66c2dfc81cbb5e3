/*
 * Keeps the voices' state and the clips still awaiting files, and drives a real output through the
 * Output hooks. LoadClip either decodes at once or queues a pending clip; Advance, called each
 * frame, takes in an arrived clip before it moves the voices' positions. A VoiceId is an index
 * into voices_, so slots are closed and reused but never removed.
 */
#include "platform/audio/audio_device.h"

#include <cmath>

#include "platform/audio/audio_voice.h"
#include "platform/audio/sound_file.h"
#include "platform/audio/vorbis_file.h"
#include "platform/audio/wav_file.h"
#include "platform/base/math.h"

namespace engine {

AudioDevice::AudioDevice() : self_(std::make_shared<AudioDevice*>(this)) {}

// By the time this runs the derived part is gone and its hooks can't be reached, so a real output
// has to call StopAllVoices in its own destructor.
AudioDevice::~AudioDevice() = default;

AudioClipPtr AudioDevice::LoadClip(const std::string& path) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = ClipNameFromPath(path);
  std::string file = SoundFileFor(path);
  std::string ogg = OggSibling(path);
  // `file` is missing only when neither the path nor its .ogg sibling exists, so both names are
  // asked about.
  if (!SoundFileExists(file) && arrivesLater && (arrivesLater(path) || (!ogg.empty() && arrivesLater(ogg)))) {
    clip->pending = true;
    // The queue and the caller share one clip object: filling it in later reaches every holder of
    // the pointer.
    late_.push_back({path, clip});
    return clip;
  }
  if (!Decode(*clip, file)) return nullptr;
  return clip;
}

bool AudioDevice::Decode(AudioClip& clip, const std::string& file) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(file);
  if (!bytes || !DecodeSoundInto(clip, *bytes, file)) return false;
  // Comes after decoding because an output may build its copy from the clip's samples. Ogg bytes
  // are withheld, as the hook expects WAV or nothing.
  OutputLoad(clip, LooksLikeOgg(*bytes) ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(*bytes));
  return true;
}

bool AudioDevice::Awaited(const AudioClip& clip) const {
  for (const VoiceState& v : voices_) {
    if (v.open && v.playing && v.clip.get() == &clip) return true;
  }
  return false;
}

void AudioDevice::TakeInArrived() {
  if (late_.empty()) return;
  // The clips a voice waits for first (the music), then the others in turn, one look a frame.
  std::size_t pick = late_.size();
  for (std::size_t i = 0; i < late_.size() && pick == late_.size(); ++i) {
    if (Awaited(*late_[i].clip) && SoundFileExists(SoundFileFor(late_[i].path))) pick = i;
  }
  if (pick == late_.size()) {
    // Moves on even when the file is not there, so one slow file can't hold up the rest. The
    // modulo also brings the cursor back in range after an erase has shortened the queue.
    lateCursor_ = (lateCursor_ + 1) % late_.size();
    if (!SoundFileExists(SoundFileFor(late_[lateCursor_].path))) return;
    pick = lateCursor_;
  }
  LateClip late = std::move(late_[pick]);
  // Leaves the queue before decoding, so a damaged file is not tried again every frame.
  late_.erase(late_.begin() + std::ptrdiff_t(pick));
  AudioClip& clip = *late.clip;
  clip.pending = false;
  if (!Decode(clip, SoundFileFor(late.path))) return;  // stays silent, warned once
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    VoiceState& v = voices_[i];
    // Compares clip objects, not names: only voices holding this very clip are started, from the
    // beginning and at their current gain.
    if (!v.open || !v.playing || v.clip.get() != &clip) continue;
    v.position = 0;
    OutputStart(VoiceId(i), clip, v.loop, Gain(v));
  }
}

AudioVoice AudioDevice::CreateVoice() { return AudioVoice(*this); }

VoiceId AudioDevice::OpenVoice() {
  // Reuse a closed slot first so a real output's channel count stays at the peak in use.
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (!voices_[i].open) {
      voices_[i] = VoiceState{};
      voices_[i].open = true;
      return VoiceId(i);
    }
  }
  // May move the whole vector, so a VoiceState pointer or reference must not be kept across
  // OpenVoice.
  voices_.push_back(VoiceState{});
  voices_.back().open = true;
  return VoiceId(voices_.size() - 1);
}

void AudioDevice::CloseVoice(VoiceId id) {
  VoiceState* v = Find(id);
  if (!v) return;
  OutputStop(id);  // also ends a one-shot the bookkeeping has already let go
  *v = VoiceState{};
}

void AudioDevice::Play(VoiceId id, AudioClipPtr clip, bool loop) {
  VoiceState* v = Find(id);
  if (!v) return;
  if (!clip) {
    SetClip(id, nullptr);
    return;
  }
  // Halts the old sound while the voice still holds its clip; the assignment below may release the
  // last reference to it.
  OutputStop(id);
  v->clip = std::move(clip);
  v->loop = loop;
  // A one-shot whose file is still to come would be heard late, out of its moment: not at all.
  v->playing = loop || !v->clip->pending;
  v->position = 0;
  // Logged for pending clips as well, so the log tells what the game asked for rather than what
  // was heard.
  started_.push_back(v->clip->name);
  OutputStart(id, *v->clip, loop, Gain(*v));
}

void AudioDevice::Stop(VoiceId id) {
  VoiceState* v = Find(id);
  if (!v) return;
  OutputStop(id);
  v->playing = false;
  v->position = 0;
}

void AudioDevice::SetClip(VoiceId id, AudioClipPtr clip) {
  VoiceState* v = Find(id);
  if (!v) return;
  Stop(id);
  v->clip = std::move(clip);
}

void AudioDevice::SetVolume(VoiceId id, float volume) {
  VoiceState* v = Find(id);
  if (!v) return;
  // Clamping alone would not settle a NaN, so any non-finite volume becomes 0.
  v->volume = std::isfinite(volume) ? Clamp01(volume) : 0.0f;
  // A stopped voice only stores the value; the next Play passes it on through Gain.
  if (v->playing) OutputGain(id, Gain(*v));
}

void AudioDevice::SetMute(VoiceId id, bool mute) {
  VoiceState* v = Find(id);
  if (!v) return;
  v->mute = mute;
  if (v->playing) OutputGain(id, Gain(*v));
}

bool AudioDevice::IsPlaying(VoiceId id) const { return Voice(id).playing; }
float AudioDevice::Volume(VoiceId id) const { return Voice(id).volume; }
bool AudioDevice::Mute(VoiceId id) const { return Voice(id).mute; }
AudioClipPtr AudioDevice::Clip(VoiceId id) const { return Voice(id).clip; }
float AudioDevice::Position(VoiceId id) const { return Voice(id).position; }

float AudioDevice::ClipLength(VoiceId id) const {
  const VoiceState& v = Voice(id);
  return v.clip ? v.clip->length : 0.0f;
}

// The getters read through here and so need no id check of their own.
const VoiceState& AudioDevice::Voice(VoiceId id) const {
  static const VoiceState kClosed{};
  if (id < 0 || std::size_t(id) >= voices_.size() || !voices_[std::size_t(id)].open) return kClosed;
  return voices_[std::size_t(id)];
}

void AudioDevice::Advance(float dt) {
  TakeInArrived();
  if (!std::isfinite(dt) || dt <= 0) return;
  for (VoiceState& v : voices_) {
    // A clip without length (its file still to come) holds its voice at the start.
    if (!v.playing || !v.clip || v.clip->length <= 0) continue;
    v.position += dt;
    if (v.position < v.clip->length) continue;
    if (v.loop) {
      // Keeps the overshoot so the loop stays in time: a 2 s clip at 1.9 s moved on by 0.2 s
      // continues at 0.1 s.
      v.position = std::fmod(v.position, v.clip->length);
      continue;
    }
    // The real output ends a one-shot by itself; only the bookkeeping needs to catch up.
    v.playing = false;
    v.position = 0;
  }
}

void AudioDevice::StopAllVoices() {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].open) Stop(VoiceId(i));
  }
}

VoiceState* AudioDevice::Find(VoiceId id) {
  if (id < 0 || std::size_t(id) >= voices_.size() || !voices_[std::size_t(id)].open) return nullptr;
  return &voices_[std::size_t(id)];
}

}  // namespace engine
