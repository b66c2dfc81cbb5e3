#pragma once
// A sound file whatever its format: WAV as the sources are kept, or Ogg Vorbis as the browser
// build ships them. The game names its sounds by the source file ("audio/sfx/Button.wav"); a
// build that ships the compressed form puts "Button.ogg" in its place.
#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/audio_clip.h"

namespace engine {

// The compressed stand-in for a ".wav" path ("a/Button.ogg" for "a/Button.wav"); empty for
// any other path.
std::string OggSibling(const std::string& path);
// The file to read for `path`: the path itself, or its ".ogg" sibling when a ".wav" is not there
// and the sibling is.
std::string SoundFileFor(const std::string& path);
// Whether a file is there to be read.
bool SoundFileExists(const std::string& path);

// Decodes the bytes (by their content, not the name) into `clip`'s format, samples and length;
// false with a warning naming `what` when they are not a usable sound.
bool DecodeSoundInto(AudioClip& clip, std::span<const std::uint8_t> bytes, const std::string& what);

}  // namespace engine
