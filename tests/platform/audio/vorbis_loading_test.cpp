/*
 * Checks how Ogg Vorbis files are loaded, by encoding known tones, writing them to temporary files
 * and reading them back through a silent device. Good files must return the same format and length
 * and nearly the same samples. Damaged headers must give a null clip and one warning that names
 * the file, while damage in the audio may be decoded or refused. Another test covers a WAV name
 * that is served by an Ogg file of the same stem.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "log_capture.h"
#include "ogg_bytes.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/audio/vorbis_file.h"
#include "wav_bytes.h"

namespace engine {
namespace {

using test::MakeOggVorbis;
using test::Tone;
using test::WriteTempFile;

// How far the decoded sound is from the tone, as a share of the tone's level.
double Error(const std::vector<std::int16_t>& got, const std::vector<std::int16_t>& want) {
  // A root-mean-square ratio: samples of 1100 and -1100 against 1000 and -1000 give sqrt(20000 /
  // 2000000) = 0.1. It compares the shorter length, so callers check the size separately, and a
  // silent want would divide by zero.
  double diff = 0, level = 0;
  for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
    diff += std::pow(double(got[i]) - want[i], 2);
    level += std::pow(double(want[i]), 2);
  }
  return std::sqrt(diff / level);
}

struct FormatCase {
  const char* name;
  int channels;
  int rate;
  int frames;
};

// The last case has 1023 frames, one less than the 1024 that MakeOggVorbis submits at a time, so
// its single write is a partial one.
const FormatCase kFormats[] = {
    {"MonoAsTheGameShipsIt", 1, 22050, 11025},
    {"StereoAtCdRate", 2, 44100, 4410},
    {"OneFrameShortOfABlock", 1, 22050, 1023},
};

class VorbisFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(VorbisFormat, DecodesToTheSamplesThatWereEncoded) {
  const FormatCase& c = GetParam();
  test::LogCapture log;
  std::vector<std::int16_t> tone = Tone(c.frames, c.channels, c.rate);
  SilentAudioDevice device;
  AudioClipPtr clip = device.LoadClip(WriteTempFile(std::string(c.name) + ".ogg", MakeOggVorbis(tone, c.channels, c.rate)));
  ASSERT_NE(clip, nullptr) << log.LastWarning();
  EXPECT_EQ(clip->name, c.name);
  EXPECT_EQ(clip->sampleRate, c.rate);
  EXPECT_EQ(clip->channels, c.channels);
  // Vorbis keeps the exact length: no padding to its block size.
  EXPECT_EQ(clip->samples.size(), tone.size());
  EXPECT_NEAR(clip->length, double(c.frames) / c.rate, 1e-6);
  EXPECT_LT(Error(clip->samples, tone), 0.1);
  EXPECT_EQ(log.Warnings(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, VorbisFormat, testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VorbisLoading, AWavNameIsReadFromItsOggStandInWhenTheWavIsNotThere) {
  test::LogCapture log;
  std::string ogg = WriteTempFile("StandIn.ogg", MakeOggVorbis(Tone(2205, 1, 22050), 1, 22050));
  std::string wav = ogg.substr(0, ogg.size() - 4) + ".wav";
  // The WAV must be absent, or the load would never turn to the Ogg file.
  std::filesystem::remove(wav);
  SilentAudioDevice device;
  AudioClipPtr clip = device.LoadClip(wav);
  ASSERT_NE(clip, nullptr) << log.LastWarning();
  EXPECT_EQ(clip->name, "StandIn");
  EXPECT_NEAR(clip->length, 0.1, 1e-6);
  // With both there, the source WAV wins.
  WriteTempFile("StandIn.wav", test::MakeWav({.frames = 441}));
  // 441 frames at 22050 Hz last 0.02 s, against 0.1 s for the Ogg file, so the length tells which
  // one was read.
  EXPECT_NEAR(device.LoadClip(wav)->length, 0.02, 1e-6);
}

// Flips bits in up to 64 bytes from poke, then cuts the file to keep bytes. SIZE_MAX turns either
// step off: as poke it lies past the end, as keep it exceeds the size.
std::vector<std::uint8_t> Damaged(std::size_t keep, std::size_t poke) {
  std::vector<std::uint8_t> b = MakeOggVorbis(Tone(22050, 1, 22050), 1, 22050);
  if (poke < b.size()) {
    for (std::size_t i = poke; i < std::min(b.size(), poke + 64); ++i) b[i] ^= 0x5A;
  }
  b.resize(std::min(b.size(), keep));
  return b;
}

struct DamageCase {
  const char* name;
  // A plain function pointer, so the bytes are made when the test runs and not while the static
  // table is set up.
  std::vector<std::uint8_t> (*bytes)();
};

const DamageCase kDamage[] = {
    {"JustTheMagic", [] { return std::vector<std::uint8_t>{'O', 'g', 'g', 'S'}; }},
    {"HeadersCutShort", [] { return Damaged(40, SIZE_MAX); }},
    {"CodebooksGarbled", [] { return Damaged(SIZE_MAX, 100); }},
};

class DamagedVorbis : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedVorbis, WarnsNamingTheFileAndGivesNull) {
  test::LogCapture log;
  SilentAudioDevice device;
  std::string path = WriteTempFile(std::string(GetParam().name) + ".ogg", GetParam().bytes());
  EXPECT_EQ(device.LoadClip(path), nullptr);
  EXPECT_EQ(log.Warnings(), 1);
  EXPECT_NE(log.LastWarning().find(path), std::string::npos) << log.LastWarning();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedVorbis, testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VorbisLoading, AudioDamagedAfterTheHeadersNeverCrashes) {
  // Garbled sound data either decodes to something consistent or is refused.
  test::LogCapture log;
  const std::vector<std::uint8_t> good = MakeOggVorbis(Tone(22050, 1, 22050), 1, 22050);
  // Starts halfway through, well past the headers, and moves on by a sixteenth of the file,
  // damaging a fresh copy each time.
  for (std::size_t at = good.size() / 2; at < good.size(); at += good.size() / 16) {
    std::vector<std::uint8_t> bytes = good;
    // Each byte really changes: the difference 30 * b + 7 is odd, so it is never zero modulo 256.
    for (std::size_t i = at; i < std::min(bytes.size(), at + 32); ++i) bytes[i] = std::uint8_t(bytes[i] * 31 + 7);
    std::optional<WavData> data = ParseVorbis(bytes, "garbled");
    if (data) {
      // Whatever is decoded must still consist of whole frames, with a sample for each channel.
      EXPECT_EQ(data->samples.size() % std::size_t(data->channels), 0u);
    }
  }
}

}  // namespace
}  // namespace engine
