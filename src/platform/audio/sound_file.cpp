/*
 * Settles which file stands for a sound's path and decodes its bytes to PCM. SoundFileFor prefers
 * the named file over its .ogg sibling, and DecodeSoundInto picks the parser by content, so either
 * format works under either name.
 */
#include "platform/audio/sound_file.h"

#include <sys/stat.h>

#include "platform/audio/vorbis_file.h"
#include "platform/audio/wav_file.h"

namespace engine {

bool SoundFileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string OggSibling(const std::string& path) {
  constexpr std::string_view kWav = ".wav";
  if (path.size() <= kWav.size() || path.compare(path.size() - kWav.size(), kWav.size(), kWav) != 0) return {};
  return path.substr(0, path.size() - kWav.size()) + ".ogg";
}

std::string SoundFileFor(const std::string& path) {
  std::string ogg = OggSibling(path);
  if (ogg.empty() || SoundFileExists(path)) return path;
  return SoundFileExists(ogg) ? ogg : path;
}

bool DecodeSoundInto(AudioClip& clip, std::span<const std::uint8_t> bytes, const std::string& what) {
  std::optional<WavData> data = LooksLikeOgg(bytes) ? ParseVorbis(bytes, what) : ParseWav(bytes, what);
  if (!data) return false;
  clip.sampleRate = data->sampleRate;
  clip.channels = data->channels;
  // Length counts frames, not samples: 44100 stereo samples at 22050 Hz are 22050 frames, 1
  // second. It must be worked out before the samples are moved away below.
  clip.length = float(double(data->samples.size() / std::size_t(data->channels)) / data->sampleRate);
  clip.samples = std::move(data->samples);
  return true;
}

}  // namespace engine
