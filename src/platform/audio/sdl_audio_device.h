#pragma once
// Real output through SDL_mixer: one mixer channel per voice, channel volume for volume and
// mute. A clip in the mixer's format plays from its own samples; others get a converted copy. When no audio device can be opened it logs one warning and plays silently, keeping
// the same bookkeeping as SilentAudioDevice. Open one per process: SDL_mixer has one mixer.
#include <string>

#include "platform/audio/audio_device.h"

namespace engine {

struct SdlAudioOptions {
  std::string driver;  // SDL audio driver to ask for ("dummy" mixes into nothing); empty lets SDL choose
#ifdef __EMSCRIPTEN__
  // In a browser the mixer runs in the sounds' own format, so a clip is mixed from its decoded
  // samples as they are (no copy converted to the page's 48 kHz stereo, four times the memory
  // and most of the start-up) and SDL converts the mix as it plays.
  int frequency = 22050;
  int channels = 1;
  int chunkSize = 512;  // samples per mixing block: smaller is snappier, larger is safer
  bool exactFormat = true;
#else
  int frequency = 44100;
  int channels = 2;
  int chunkSize = 1024;
  bool exactFormat = false;  // true: the mixer keeps this format even when the device has another
#endif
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
  // The mixer's own format: a clip already in it is mixed from its samples without a copy.
  int mixRate_ = 0;
  int mixChannels_ = 0;
  bool mixS16_ = false;
};

}  // namespace engine
