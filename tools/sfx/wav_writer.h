#pragma once
// Writes 16-bit mono PCM WAV files.
#include <string>

#include "dsp.h"

namespace sfx {

// Samples are clamped to -1..1 and rounded; false when the file cannot be written.
bool WriteWav(const std::string& path, const Buffer& samples, int sampleRate);

}  // namespace sfx
