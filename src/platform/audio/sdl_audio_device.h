#pragma once
// Real output through SDL_mixer: one mixer channel per voice, channel volume for volume and
// mute. When no audio device can be opened it logs one warning and plays silently, keeping
// the same bookkeeping as SilentAudioDevice. Open one per process: SDL_mixer has one mixer.
#include <string>

#include "platform/audio/audio_device.h"

namespace engine {

struct SdlAudioOptions {
  std::string driver;  // SDL audio driver to ask for ("dummy" mixes into nothing); empty lets SDL choose
  int frequency = 44100;
  int chunkSize = 1024;  // samples per mixing block: smaller is snappier, larger is safer
};

class SdlAudioDevice final : public AudioDevice {
 public:
  explicit SdlAudioDevice(const SdlAudioOptions& options = {});
  ~SdlAudioDevice() override;

  bool IsOpen() const { return open_; }
  // The mixer channel playing a voice, or -1 while output is silent.
  int ChannelOf(VoiceId id) const { return open_ && id >= 0 ? id : -1; }

 protected:
  void OutputLoad(AudioClip& clip, std::span<const std::uint8_t> wav) override;
  void OutputStart(VoiceId id, const AudioClip& clip, bool loop, float gain) override;
  void OutputStop(VoiceId id) override;
  void OutputGain(VoiceId id, float gain) override;

 private:
  bool subsystem_ = false;
  bool open_ = false;
  int channels_ = 0;
};

}  // namespace engine
