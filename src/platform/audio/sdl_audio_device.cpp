#include "platform/audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/audio/wav_file.h"
#include "platform/base/log.h"

namespace engine {

namespace {

// Maps 0..1 onto the mixer's 0..128, so 0.5 becomes 64.
int MixVolume(float gain) { return int(std::lround(gain * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioDevice::SdlAudioDevice(const SdlAudioOptions& options) {
  // A driver asked for by name wins over SDL_AUDIODRIVER in the environment.
  if (!options.driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options.driver.c_str(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound output, playing silently: ") + SDL_GetError());
    return;
  }
  subsystem_ = true;
  int opened = options.exactFormat
                   ? Mix_OpenAudioDevice(options.frequency, MIX_DEFAULT_FORMAT, options.channels, options.chunkSize, nullptr, 0)
                   : Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, options.channels, options.chunkSize);
  if (opened != 0) {
    Log::Warning(std::string("No sound output, playing silently: ") + Mix_GetError());
    return;
  }
  open_ = true;
  channels_ = Mix_AllocateChannels(-1);
  Uint16 format = 0;
  if (Mix_QuerySpec(&mixRate_, &format, &mixChannels_) == 0) mixRate_ = 0;
  mixS16_ = format == AUDIO_S16SYS;
}

SdlAudioDevice::~SdlAudioDevice() {
  StopAllVoices();
  if (open_) Mix_CloseAudio();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::OutputLoad(AudioClip& clip, std::span<const std::uint8_t> wav) {
  if (!open_ || clip.samples.empty()) return;
  Mix_Chunk* chunk = nullptr;
  if (mixS16_ && clip.sampleRate == mixRate_ && clip.channels == mixChannels_) {
    // Played from the clip's own samples; the chunk goes before them (it is the clip's handle).
    chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()), Uint32(clip.samples.size() * 2));
  } else {
    // SDL_mixer converts from a WAV: the file itself, or one made around the decoded samples.
    std::vector<std::uint8_t> made;
    if (wav.empty()) {
      made = WavBytes(clip.sampleRate, clip.channels, clip.samples);
      wav = made;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), int(wav.size()));
    chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  }
  if (!chunk) {
    Log::Warning("Sound " + clip.name + " will be silent: " + Mix_GetError());
    return;
  }
  // The mixer may free chunks after it has closed, so a clip may outlive the device.
  clip.handle = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
}

void SdlAudioDevice::OutputStart(VoiceId id, const AudioClip& clip, bool loop, float gain) {
  if (!open_ || !clip.handle) return;
  // Grow on demand: id 8 with 8 channels asks for 9.
  if (id >= channels_) channels_ = Mix_AllocateChannels(id + 1);
  if (id >= channels_) return;
  // A channel keeps the volume of its last use, so set it before the sound starts.
  Mix_Volume(id, MixVolume(gain));
  if (Mix_PlayChannel(id, static_cast<Mix_Chunk*>(clip.handle.get()), loop ? -1 : 0) < 0) {
    Log::Warning("Cannot play " + clip.name + ": " + Mix_GetError());
  }
}

void SdlAudioDevice::OutputStop(VoiceId id) {
  if (!open_ || id >= channels_) return;
  // The mixer takes -1 as every channel, so this relies on the base class passing only ids that
  // Find accepted.
  Mix_HaltChannel(id);
}

void SdlAudioDevice::OutputGain(VoiceId id, float gain) {
  if (!open_ || id >= channels_) return;
  Mix_Volume(id, MixVolume(gain));
}

}  // namespace engine
