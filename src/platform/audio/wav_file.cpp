/*
 * Turns WAV bytes into 16-bit samples and back, and holds the file reading and clip naming that go
 * with it. ParseWav walks the chunk list, keeps what the format chunk says and decodes the first
 * data chunk it reaches, so the format must come first. Failures end in a logged warning and
 * nullopt instead of an exception. WavBytes writes the plain 44-byte-header form that ParseWav
 * accepts.
 */
#include "platform/audio/wav_file.h"

#include <fstream>
#include <iterator>

#include "platform/base/log.h"

namespace engine {

namespace {

// The bytes are widened before shifting, since a top byte of 128 or more shifted by 24 would not
// fit a signed int. Neither reader checks bounds; callers do that first.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint16_t(b[at] | b[at + 1] << 8);
}

bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  for (int i = 0; i < 4; ++i) {
    if (b[at + i] != std::uint8_t(tag[i])) return false;
  }
  return true;
}

struct Format {
  int audioFormat = 0;
  int channels = 0;
  int sampleRate = 0;
  int blockAlign = 0;
  int bits = 0;
};

// Returns nullopt itself, so a caller can log and leave in one return statement.
std::nullopt_t Refuse(std::string_view what, std::string_view why) {
  Log::Warning("Unreadable WAV " + std::string(what) + ": " + std::string(why));
  return std::nullopt;
}

}  // namespace

std::optional<WavData> ParseWav(std::span<const std::uint8_t> bytes, std::string_view what) {
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
    return Refuse(what, "not a RIFF/WAVE file");
  }
  std::optional<Format> format;
  std::size_t at = 12;
  // Runs only while a whole 8-byte chunk header is left, so stray bytes at the end are ignored.
  while (at + 8 <= bytes.size()) {
    std::uint32_t size = U32(bytes, at + 4);
    std::size_t body = at + 8;
    // Subtracting cannot wrap, because the loop condition keeps body within the buffer, whereas
    // body + size could overflow a 32-bit size_t.
    if (size > bytes.size() - body) return Refuse(what, "truncated chunk");
    if (Tag(bytes, at, "fmt ")) {
      if (size < 16) return Refuse(what, "format chunk too short");
      // The values are checked only once a data chunk turns up. A rate too big for int comes out
      // negative and fails the range check there.
      format = Format{U16(bytes, body), U16(bytes, body + 2), int(U32(bytes, body + 4)),
                      U16(bytes, body + 12), U16(bytes, body + 14)};
    } else if (Tag(bytes, at, "data")) {
      if (!format) return Refuse(what, "sample data before the format chunk");
      const Format& f = *format;
      if (f.audioFormat != 1) return Refuse(what, "only PCM is supported");
      if (f.channels < 1 || f.channels > 2) return Refuse(what, "only mono or stereo is supported");
      if (f.bits != 8 && f.bits != 16) return Refuse(what, "only 8- or 16-bit samples are supported");
      if (f.sampleRate < 1000 || f.sampleRate > 192000) return Refuse(what, "implausible sample rate");
      // Also guarantees a block size of at least 1 for the division below.
      if (f.blockAlign != f.channels * f.bits / 8) return Refuse(what, "inconsistent block size");
      // A partial last frame is dropped: 7 bytes of 16-bit stereo (4 per frame) give one frame.
      std::size_t frames = size / std::size_t(f.blockAlign);
      if (frames == 0) return Refuse(what, "no samples");
      WavData out{f.sampleRate, f.channels, {}};
      std::size_t count = frames * std::size_t(f.channels);
      out.samples.resize(count);
      // For 8-bit input, 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
      for (std::size_t i = 0; i < count; ++i) {
        // 8-bit WAV is unsigned around 128; 16-bit is signed little-endian.
        out.samples[i] = f.bits == 8 ? std::int16_t((int(bytes[body + i]) - 128) * 256)
                                     : std::int16_t(U16(bytes, body + 2 * i));
      }
      return out;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return Refuse(what, format ? "no sample data" : "no format chunk");
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning("Cannot read sound file " + path);
    return std::nullopt;
  }
  // In one read of the known size: a byte-by-byte copy of the sounds was a good part of start-up.
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  std::vector<std::uint8_t> bytes;
  // An empty file gives an empty vector, not nullopt. A failed tellg gives -1, which skips the
  // read and is refused below.
  if (size > 0) {
    bytes.resize(std::size_t(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // Keeps only the bytes that really arrived; a short read alone does not set badbit, so it
    // still succeeds.
    bytes.resize(std::size_t(in.gcount()));
  }
  if (in.bad() || size < 0) {
    Log::Warning("Cannot read sound file " + path);
    return std::nullopt;
  }
  return bytes;
}

std::vector<std::uint8_t> WavBytes(int sampleRate, int channels, std::span<const std::int16_t> samples) {
  std::vector<std::uint8_t> out;
  auto put32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
  };
  auto put16 = [&out](std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
  };
  auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
  const std::uint32_t data = std::uint32_t(samples.size() * 2);
  out.reserve(44 + data);
  tag("RIFF");
  // The RIFF size leaves out its own 8-byte tag and size: two samples make 4 data bytes, 40 here
  // and 48 in the whole file.
  put32(36 + data);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);
  put16(std::uint32_t(channels));
  put32(std::uint32_t(sampleRate));
  put32(std::uint32_t(sampleRate * channels * 2));
  put16(std::uint32_t(channels * 2));
  put16(16);
  tag("data");
  put32(data);
  for (std::int16_t v : samples) put16(std::uint16_t(v));
  return out;
}

std::string ClipNameFromPath(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::size_t dot = file.find_last_of('.');
  // Only the last extension goes, so "a.b.wav" gives "a.b", and a name whose only dot comes first,
  // like ".wav", stays whole.
  return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

}  // namespace engine
