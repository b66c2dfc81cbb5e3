/*
 * Writes a 44-byte header and then the samples in one forward pass, since the sizes are known from
 * the buffer. The Put helpers emit the low byte first, as WAV requires, whatever the host's byte
 * order.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sfx {

namespace {

void Put32(std::ofstream& out, std::uint32_t v) {
  const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
  out.write(b, 4);
}

void Put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
  out.write(b, 2);
}

}  // namespace

bool WriteWav(const std::string& path, const Buffer& samples, int sampleRate) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  // Counts everything after this field: 100 samples make 200 data bytes, so 236.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, std::uint32_t(sampleRate));
  Put32(out, std::uint32_t(sampleRate * 2));
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : samples) {
    // Scaling by 32767 keeps +1 within 16 bits; -1 becomes -32767.
    long v = std::lround(std::clamp(double(s), -1.0, 1.0) * 32767.0);
    Put16(out, std::uint16_t(std::int16_t(v)));
  }
  return bool(out);
}

}  // namespace sfx
