/*
 * Checks how the silent device treats a clip whose file is absent when it is loaded. The device
 * asks arrivesLater about the missing path: a yes yields a pending clip, a no yields null. A later
 * Advance finds the file and settles the clip, so each test loads first, then writes the file,
 * then advances.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "log_capture.h"
#include "ogg_bytes.h"
#include "platform/audio/audio_voice.h"
#include "platform/audio/silent_audio_device.h"
#include "wav_bytes.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// A file the device is told is on its way, written when the test says it has arrived.
class LateClip : public testing::Test {
 protected:
  // Writing and removing the file leaves only its path. Neither name exists at the start, and
  // arrivesLater answers for the .ogg although the tests ask for the .wav.
  void SetUp() override {
    ogg_ = test::WriteTempFile("Late.ogg", {});
    std::filesystem::remove(ogg_);
    wav_ = ogg_.substr(0, ogg_.size() - 4) + ".wav";
    std::filesystem::remove(wav_);
    device_.arrivesLater = [this](const std::string& path) { return path == ogg_; };
  }
  // 11025 samples at 22050 Hz last 0.5 s, the length the tests count on.
  void Arrive() { test::WriteTempFile("Late.ogg", test::MakeOggVorbis(test::Tone(11025, 1, 22050), 1, 22050)); }

  // Declared before the device, so the capture outlives it.
  test::LogCapture log_;
  SilentAudioDevice device_;
  std::string ogg_, wav_;
};

TEST_F(LateClip, ALoopStartedBeforeItsFileWaitsAtTheStartThenPlaysFromIt) {
  AudioClipPtr clip = device_.LoadClip(wav_);  // named by its source, as the game names it
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->pending);
  EXPECT_EQ(device_.PendingClips(), 1u);
  AudioVoice music = device_.CreateVoice();
  music.Play(clip, true);
  device_.Advance(1.0f);
  device_.Advance(1.0f);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Time(), 0.0f);

  Arrive();
  // The Advance that finds the file also plays its full 0.25 s.
  device_.Advance(0.25f);
  EXPECT_FALSE(clip->pending);
  EXPECT_EQ(device_.PendingClips(), 0u);
  EXPECT_NEAR(clip->length, 0.5f, 1e-6f);
  EXPECT_NEAR(music.Time(), 0.25f, 1e-6f);
  // 0.25 + 0.5 = 0.75, less one 0.5 s length.
  device_.Advance(0.5f);
  EXPECT_NEAR(music.Time(), 0.25f, 1e-6f);  // looped round
  EXPECT_EQ(device_.StartedLog(), Names{"Late"});
  EXPECT_EQ(log_.Warnings(), 0);
}

TEST_F(LateClip, AOneShotBeforeItsFileIsNotHeardAndTheNextOneIs) {
  AudioClipPtr clip = device_.LoadClip(wav_);
  AudioVoice voice = device_.CreateVoice();
  voice.PlayOneShot(clip);
  EXPECT_FALSE(voice.IsPlaying());
  // The early one-shot was dropped, not queued, so only a new call is heard.
  Arrive();
  device_.Advance(0.1f);
  voice.PlayOneShot(clip);
  EXPECT_TRUE(voice.IsPlaying());
  device_.Advance(0.6f);
  EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(LateClip, AFileThatArrivesDamagedLeavesOneWarningAndASilentClip) {
  AudioClipPtr clip = device_.LoadClip(wav_);
  AudioVoice music = device_.CreateVoice();
  music.Play(clip, true);
  test::WriteTempFile("Late.ogg", {'O', 'g', 'g', 'S', 0, 0});
  // Several steps show that the failed load is not retried, which would warn again.
  for (int i = 0; i < 5; ++i) device_.Advance(0.1f);
  EXPECT_EQ(device_.PendingClips(), 0u);
  EXPECT_EQ(log_.Warnings(), 1);
  EXPECT_EQ(music.Time(), 0.0f);
}

TEST_F(LateClip, AMissingFileNobodyIsSendingIsRefusedAtOnce) {
  device_.arrivesLater = [](const std::string&) { return false; };
  EXPECT_EQ(device_.LoadClip(wav_), nullptr);
  EXPECT_EQ(log_.Warnings(), 1);
  EXPECT_EQ(device_.PendingClips(), 0u);
}

}  // namespace
}  // namespace engine
