#pragma once
// Reading Ogg Vorbis files (libvorbisfile): the compressed form the browser build ships its
// sounds in. Mono or stereo; anything unreadable is refused with a warning, as for WAV.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/audio/wav_file.h"

namespace engine {

// Whether the bytes start like an Ogg stream.
bool LooksLikeOgg(std::span<const std::uint8_t> bytes);

// Decodes Ogg Vorbis bytes to 16-bit samples; nullopt with a warning naming `what` when they are
// not a usable Vorbis stream.
std::optional<WavData> ParseVorbis(std::span<const std::uint8_t> bytes, std::string_view what);

}  // namespace engine
