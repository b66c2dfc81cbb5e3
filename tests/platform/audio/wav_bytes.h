#pragma once
// Builds WAV files in memory and on disk for the audio tests.
#include <cstdint>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::test {

inline void Put(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}

// Byte by byte: GCC 12 at -O2 misreads a range insert into a fresh vector as an overflow.
inline void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(tag[i]));
}

struct WavLayout {
  int format = 1;  // PCM
  int channels = 1;
  int sampleRate = 22050;
  int bits = 16;
  int frames = 2205;  // 0.1 s at 22050 Hz
};

// A RIFF/WAVE file of a rising ramp; optional chunk before "fmt " to check chunk walking.
inline std::vector<std::uint8_t> MakeWav(const WavLayout& s, bool extraChunk = false) {
  int blockAlign = s.channels * s.bits / 8;
  std::vector<std::uint8_t> data;
  for (int i = 0; i < s.frames * s.channels; ++i) {
    if (s.bits == 8) Put(data, std::uint32_t(i % 256), 1);
    else Put(data, std::uint32_t(std::uint16_t(std::int16_t(i * 7))), 2);
  }
  std::vector<std::uint8_t> b;
  PutTag(b, "RIFF");
  Put(b, 0, 4);  // patched below
  PutTag(b, "WAVE");
  if (extraChunk) {
    PutTag(b, "LIST");
    Put(b, 3, 4);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size plus its pad byte
  }
  PutTag(b, "fmt ");
  Put(b, 16, 4);
  Put(b, std::uint32_t(s.format), 2);
  Put(b, std::uint32_t(s.channels), 2);
  Put(b, std::uint32_t(s.sampleRate), 4);
  Put(b, std::uint32_t(s.sampleRate * blockAlign), 4);
  Put(b, std::uint32_t(blockAlign), 2);
  Put(b, std::uint32_t(s.bits), 2);
  PutTag(b, "data");
  Put(b, std::uint32_t(data.size()), 4);
  b.insert(b.end(), data.begin(), data.end());
  std::uint32_t riff = std::uint32_t(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + std::size_t(i)] = std::uint8_t(riff >> (8 * i));
  return b;
}

inline std::string WriteTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  // One folder per process: CTest runs tests in parallel, each in its own process.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("purr_audio_test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path path = dir / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path.string();
}

}  // namespace engine::test
