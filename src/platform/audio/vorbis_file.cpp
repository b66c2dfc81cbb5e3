/*
 * Decodes a whole Ogg Vorbis sound from memory into 16-bit samples. ParseVorbis gives
 * libvorbisfile a Source through the Read, Seek and Tell callbacks, checks the stream's shape,
 * then appends decoded blocks until the end. Each refusal goes through Refuse, which logs the
 * reason and yields an empty result.
 */
#include "platform/audio/vorbis_file.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/log.h"

namespace engine {

namespace {

// The bytes being read, for libvorbisfile's callbacks.
struct Source {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

// Follows fread: only whole items are copied, and the count of items is returned, 0 at the end.
std::size_t Read(void* out, std::size_t size, std::size_t count, void* self) {
  auto& s = *static_cast<Source*>(self);
  if (size == 0) return 0;
  std::size_t n = std::min(count, (s.bytes.size() - s.at) / size);
  std::memcpy(out, s.bytes.data() + s.at, n * size);
  s.at += n * size;
  return n;
}

// Follows fseek: 0 on success, -1 for a target outside the bytes, with the position left alone.
// The end itself is allowed, which lets the library measure the length; it also keeps the
// subtraction in Read from wrapping.
int Seek(void* self, ogg_int64_t offset, int whence) {
  auto& s = *static_cast<Source*>(self);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(s.at) : ogg_int64_t(s.bytes.size());
  ogg_int64_t to = base + offset;
  if (to < 0 || to > ogg_int64_t(s.bytes.size())) return -1;
  s.at = std::size_t(to);
  return 0;
}

long Tell(void* self) { return long(static_cast<Source*>(self)->at); }

std::nullopt_t Refuse(std::string_view what, std::string_view why) {
  Log::Warning("Unreadable Ogg Vorbis " + std::string(what) + ": " + std::string(why));
  return std::nullopt;
}

}  // namespace

bool LooksLikeOgg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::optional<WavData> ParseVorbis(std::span<const std::uint8_t> bytes, std::string_view what) {
  if (!LooksLikeOgg(bytes)) return Refuse(what, "not an Ogg stream");
  Source source{bytes};
  OggVorbis_File file;
  // No close callback: the bytes belong to the caller and Source holds only a view of them.
  const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) return Refuse(what, "not a Vorbis stream");
  // Declared only after a successful open, so ov_clear runs on every return from here on and never
  // on a file that failed to open.
  struct Closer {
    OggVorbis_File* f;
    ~Closer() { ov_clear(f); }
  } closer{&file};
  // A chained stream could change its format half-way; the game's sounds are one stream each.
  if (ov_streams(&file) != 1) return Refuse(what, "more than one stream");
  const vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels < 1 || info->channels > 2) return Refuse(what, "only mono or stereo is supported");
  if (info->rate < 1000 || info->rate > 192000) return Refuse(what, "implausible sample rate");
  WavData out{int(info->rate), info->channels, {}};
  ogg_int64_t frames = ov_pcm_total(&file, -1);
  if (frames > 0) out.samples.reserve(std::size_t(frames) * std::size_t(info->channels));
  char block[8192];
  for (;;) {
    int section = 0;
    // Asks for little-endian, 2-byte, signed samples; the result is a count of bytes, often less
    // than the block holds.
    long got = ov_read(&file, block, sizeof block, 0, 2, 1, &section);
    if (got == 0) break;
    // A hole in the stream (OV_HOLE) is skipped; anything else means the data is damaged.
    if (got == OV_HOLE) continue;
    if (got < 0) return Refuse(what, "damaged audio data");
    std::size_t at = out.samples.size();
    // Bytes to samples: 4096 bytes add 2048 elements, and the copy below writes exactly those.
    out.samples.resize(at + std::size_t(got) / 2);
    std::memcpy(out.samples.data() + at, block, std::size_t(got) / 2 * 2);
  }
  if (out.samples.size() < std::size_t(out.channels)) return Refuse(what, "no samples");
  // Drops a trailing partial frame, so 7 stereo samples become 6 and the channels stay paired.
  out.samples.resize(out.samples.size() / std::size_t(out.channels) * std::size_t(out.channels));
  return out;
}

}  // namespace engine
