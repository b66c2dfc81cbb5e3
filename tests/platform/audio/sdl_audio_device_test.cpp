/*
 * Checks that voices keep time and report their state whether or not SDL can open an output. The
 * first test asks for a driver that doesn't exist and moves time on by hand. The others share a
 * device on SDL's dummy driver with one loaded clip, and compare what a voice was told with what
 * SDL_mixer reports for its channel. Log warnings are captured for the length of each test.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <vector>

#include "clips.h"
#include "log_capture.h"
#include "platform/audio/audio_voice.h"
#include "platform/audio/sdl_audio_device.h"
#include "wav_bytes.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

TEST(SdlAudioDevice, WithoutAnAudioDeviceItWarnsOnceAndKeepsTimeSilently) {
  test::LogCapture log;
  SdlAudioDevice device({.driver = "no_such_audio_driver"});
  EXPECT_FALSE(device.IsOpen());
  EXPECT_EQ(log.Warnings(), 1);

  AudioClipPtr clip = device.LoadClip(test::WriteTempFile("Quiet.wav", test::MakeWav({})));
  ASSERT_NE(clip, nullptr);  // clips still load, so lengths and names are known
  EXPECT_EQ(clip->handle, nullptr);
  AudioVoice voice = device.CreateVoice();
  // Without an output a voice has no mixer channel, which is reported as -1, but it can still be
  // used like any other.
  EXPECT_EQ(device.ChannelOf(voice.Id()), -1);
  voice.PlayOneShot(clip);
  voice.SetMute(true);
  EXPECT_TRUE(voice.IsPlaying());
  device.Advance(0.125f);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_EQ(device.StartedLog(), Names{"Quiet"});
  EXPECT_EQ(log.Warnings(), 1);  // only the one about the missing device
}

// The dummy driver mixes into nothing, so the real mixer path runs without a sound card.
class SdlDummyOutput : public testing::Test {
 protected:
  void SetUp() override {
    device_ = std::make_unique<SdlAudioDevice>(SdlAudioOptions{.driver = "dummy"});
    // A build of SDL without the dummy driver skips these tests instead of failing them.
    if (!device_->IsOpen()) GTEST_SKIP() << "SDL dummy audio driver not available";
    clip_ = device_->LoadClip(test::WriteTempFile("Tone.wav", test::MakeWav({.frames = 22050})));
    ASSERT_NE(clip_, nullptr);
  }

  test::LogCapture log_;
  std::unique_ptr<SdlAudioDevice> device_;
  AudioClipPtr clip_;
};

TEST_F(SdlDummyOutput, PlaysOnTheVoicesChannelAndStops) {
  ASSERT_NE(clip_->handle, nullptr);
  AudioVoice voice = device_->CreateVoice();
  int channel = device_->ChannelOf(voice.Id());
  voice.Play(clip_, true);
  EXPECT_EQ(Mix_Playing(channel), 1);
  voice.Stop();
  EXPECT_EQ(Mix_Playing(channel), 0);
  EXPECT_EQ(device_->StartedLog(), Names{"Tone"});
}

TEST_F(SdlDummyOutput, MuteSilencesTheChannelWithoutStoppingIt) {
  AudioVoice voice = device_->CreateVoice();
  int channel = device_->ChannelOf(voice.Id());
  voice.SetVolume(0.5f);
  voice.Play(clip_, true);
  // Passing -1 to Mix_Volume reads the volume without changing it. Muting sets the channel to 0,
  // and the voice's own 0.5 comes back afterwards.
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  voice.SetMute(true);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  EXPECT_EQ(Mix_Playing(channel), 1);
  voice.SetMute(false);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
}

TEST_F(SdlDummyOutput, StartingMutedStartsSilently) {
  AudioVoice voice = device_->CreateVoice();
  // The mute comes before the clip has started, so starting must apply it to the channel and not
  // reset the volume.
  voice.SetMute(true);
  voice.Play(clip_, false);
  int channel = device_->ChannelOf(voice.Id());
  EXPECT_EQ(Mix_Playing(channel), 1);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
}

TEST_F(SdlDummyOutput, MoreVoicesThanDefaultChannelsAllPlay) {
  std::vector<AudioVoice> voices;
  // SDL_mixer opens with 8 channels, so 20 voices playing at once need the device to allocate
  // more.
  for (int i = 0; i < 20; ++i) voices.push_back(device_->CreateVoice());
  for (AudioVoice& v : voices) v.Play(clip_, true);
  for (AudioVoice& v : voices) EXPECT_EQ(Mix_Playing(device_->ChannelOf(v.Id())), 1) << v.Id();
}

TEST_F(SdlDummyOutput, ClipsMayOutliveTheDevice) {
  AudioVoice voice = device_->CreateVoice();
  voice.Play(clip_, true);
  // The clip and the voice both outlive the device here: the voice must answer that it isn't
  // playing.
  device_.reset();
  EXPECT_FALSE(voice.IsPlaying());
  clip_.reset();  // frees the mixer's copy after the mixer has closed
}

}  // namespace
}  // namespace engine
