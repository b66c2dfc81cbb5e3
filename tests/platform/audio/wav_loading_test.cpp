/*
 * Feeds generated WAV bytes to the loader and checks both outcomes: a clip with the right samples,
 * rate and length, or null with exactly one warning that names the file. MakeWav builds a valid
 * file, and Cut and Poke damage it at known offsets. Most tests go through a temporary file and
 * LoadClip; the header corruption test calls ParseWav directly on the bytes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "log_capture.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/audio/wav_file.h"
#include "wav_bytes.h"

namespace engine {
namespace {

using test::MakeWav;
using test::WavLayout;
using test::WriteTempFile;

TEST(WavLoading, SixteenBitMonoLoadsWithLengthAndSamples) {
  test::LogCapture log;
  SilentAudioDevice device;
  AudioClipPtr clip = device.LoadClip(WriteTempFile("Meow.wav", MakeWav({})));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "Meow");
  EXPECT_EQ(clip->sampleRate, 22050);
  EXPECT_EQ(clip->channels, 1);
  ASSERT_EQ(clip->samples.size(), 2205u);
  // MakeWav writes sample i as i * 7, so sample 3 is 21. Swapped bytes or a wrong data offset
  // would show here.
  EXPECT_EQ(clip->samples[3], 21);
  EXPECT_NEAR(clip->length, 0.1f, 1e-6f);
  EXPECT_EQ(log.Warnings(), 0);
}

TEST(WavLoading, EightBitStereoIsWidenedAndTimedByFrames) {
  test::LogCapture log;
  SilentAudioDevice device;
  WavLayout layout{.channels = 2, .sampleRate = 44100, .bits = 8, .frames = 441};
  // A chunk the reader does not know, with an odd size, sits before the format.
  AudioClipPtr clip = device.LoadClip(WriteTempFile("Stereo8.wav", MakeWav(layout, true)));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels, 2);
  // 441 frames of two channels make 882 samples. The length is 441 / 44100 = 0.01 s; dividing the
  // sample count by the rate would give twice that.
  ASSERT_EQ(clip->samples.size(), 882u);
  EXPECT_EQ(clip->samples[0], -32768);   // unsigned 0 is the bottom
  EXPECT_EQ(clip->samples[128], 0);      // unsigned 128 is silence
  EXPECT_NEAR(clip->length, 0.01f, 1e-6f);
  EXPECT_EQ(log.Warnings(), 0);
}

TEST(WavLoading, MissingFileWarnsAndGivesNull) {
  test::LogCapture log;
  SilentAudioDevice device;
  EXPECT_EQ(device.LoadClip("/no/such/dir/Shower.wav"), nullptr);
  EXPECT_EQ(log.Warnings(), 1);
  EXPECT_NE(log.LastWarning().find("/no/such/dir/Shower.wav"), std::string::npos);
}

// The bytes come from a function, so each file is built when its test runs rather than while the
// static table is set up.
struct GarbledCase {
  const char* name;
  std::function<std::vector<std::uint8_t>()> bytes;
};

// Keeps the first bytes of a file. The count must not exceed the size, or resize would pad with
// zeros instead of cutting.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> b, std::size_t keep) {
  b.resize(keep);
  return b;
}

// Works on its own copy, so the caller's bytes stay intact and calls can be nested. The index is
// not checked and must lie inside the file.
std::vector<std::uint8_t> Poke(std::vector<std::uint8_t> b, std::size_t at, std::uint8_t v) {
  b[at] = v;
  return b;
}

// Offsets into MakeWav's layout: "fmt " body starts at 20, "data" tag at 36.
const GarbledCase kGarbled[] = {
    {"Empty", [] { return std::vector<std::uint8_t>{}; }},
    {"Text", [] { return std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o', ' ', 'c', 'a', 't', '!', '!', '!'}; }},
    {"HeaderOnly", [] { return Cut(MakeWav({}), 12); }},
    {"TruncatedSamples", [] { return Cut(MakeWav({}), 1000); }},
    {"TruncatedFormat", [] { return Cut(MakeWav({}), 30); }},
    {"NoSampleData", [] { return Cut(MakeWav({}), 36); }},
    {"DataBeforeFormat", [] { return Poke(Poke(MakeWav({}), 12, 'x'), 13, 'x'); }},
    {"FloatSamples", [] { return MakeWav({.format = 3, .bits = 32}); }},
    {"TwentyFourBit", [] { return MakeWav({.bits = 24}); }},
    {"SixChannels", [] { return MakeWav({.channels = 6}); }},
    {"ZeroRate", [] { return MakeWav({.sampleRate = 0}); }},
    {"NoFrames", [] { return MakeWav({.frames = 0}); }},
    {"WrongBlockSize", [] { return Poke(MakeWav({}), 32, 7); }},
    {"HugeChunkSize", [] { return Poke(MakeWav({}), 43, 0xFF); }},
};

class GarbledWav : public testing::TestWithParam<GarbledCase> {};

// The less obvious cases: poking 12 and 13 spoils the "fmt " tag, so the data chunk comes with no
// format before it. Offset 32 holds the block size, 2 for mono 16-bit, which 7 contradicts. Offset
// 43 is the top byte of the data size, so 0xFF claims about 4 GB.
TEST_P(GarbledWav, WarnsAndGivesNull) {
  test::LogCapture log;
  SilentAudioDevice device;
  // The case name goes into the file name, so cases sharing a folder don't overwrite each other.
  std::string path = WriteTempFile(std::string(GetParam().name) + ".wav", GetParam().bytes());
  EXPECT_EQ(device.LoadClip(path), nullptr);
  EXPECT_EQ(log.Warnings(), 1);
  EXPECT_NE(log.LastWarning().find(path), std::string::npos) << log.LastWarning();
}

INSTANTIATE_TEST_SUITE_P(Files, GarbledWav, testing::ValuesIn(kGarbled),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavLoading, CorruptedHeaderBytesNeverCrash) {
  // Every single-byte corruption of the header either loads a consistent clip or is refused.
  test::LogCapture log;
  const std::vector<std::uint8_t> good = MakeWav({.frames = 64});
  // 44 bytes is the whole header: 12 for RIFF and WAVE, 24 for the format chunk and 8 for the data
  // chunk's tag and size.
  for (std::size_t at = 0; at < 44; ++at) {
    for (std::uint8_t v : {std::uint8_t(0), std::uint8_t(1), std::uint8_t(0x7F), std::uint8_t(0xFF)}) {
      std::vector<std::uint8_t> bytes = Poke(good, at, v);
      std::optional<WavData> wav = ParseWav(bytes, "corrupt");
      // A refusal is a valid outcome here; only a clip that was accepted has to be consistent.
      if (!wav) continue;
      EXPECT_GT(wav->samples.size(), 0u);
      // The samples must form whole frames, or a player stepping by frame would read past the end.
      EXPECT_EQ(wav->samples.size() % std::size_t(wav->channels), 0u);
    }
  }
}

TEST(WavLoading, ClipNameIsTheFileStem) {
  EXPECT_EQ(ClipNameFromPath("assets/audio/sfx/Shower.wav"), "Shower");
  // Backslashes separate folders on every platform, and the extension is dropped whatever its
  // case.
  EXPECT_EQ(ClipNameFromPath("C:\\sounds\\Eat.WAV"), "Eat");
  EXPECT_EQ(ClipNameFromPath("Button"), "Button");
}

}  // namespace
}  // namespace engine
