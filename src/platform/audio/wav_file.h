#pragma once
// Reading RIFF/WAVE files: 8- or 16-bit PCM, mono or stereo. Anything else is refused with a
// warning, so a damaged asset costs one silent sound rather than a crash.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

struct WavData {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved, 8-bit input widened to 16 bits
};

// Decodes WAV bytes; nullopt with a warning naming `what` when they are not a usable WAV.
std::optional<WavData> ParseWav(std::span<const std::uint8_t> bytes, std::string_view what);

// The whole file, or nullopt with a warning when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

// A 16-bit PCM WAV file holding `samples` (interleaved when stereo).
std::vector<std::uint8_t> WavBytes(int sampleRate, int channels, std::span<const std::int16_t> samples);

// The stem of a path: "audio/sfx/Shower.wav" -> "Shower".
std::string ClipNameFromPath(std::string_view path);

}  // namespace engine
