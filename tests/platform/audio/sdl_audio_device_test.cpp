/*
 * Runs the SDL audio device both without a usable driver and on SDL's dummy driver, and checks
 * what voices and clips do in each case. Clips come from WAV or Ogg files written to a temporary
 * folder, are loaded through the device, and are played by voices that each own a mixer channel.
 * The tests then ask SDL_mixer directly about that channel, so they see the mixer's state and not
 * just the device's own bookkeeping. Tests that need the dummy driver skip themselves when it
 * cannot be opened.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "clips.h"
#include "log_capture.h"
#include "ogg_bytes.h"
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

  // The default layout is 2205 frames at 22050 Hz, so the clip lasts 0.1 s and the later step of
  // 0.125 s passes its end.
  AudioClipPtr clip = device.LoadClip(test::WriteTempFile("Quiet.wav", test::MakeWav({})));
  ASSERT_NE(clip, nullptr);  // clips still load, so lengths and names are known
  EXPECT_EQ(clip->handle, nullptr);
  AudioVoice voice = device.CreateVoice();
  // With no mixer there is no channel to give, which is reported as -1, yet the voice still
  // accepts every call below.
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
    // Skipping in SetUp also keeps the test body from running, so the tests may use device_ and
    // clip_ without checking them.
    if (!device_->IsOpen()) GTEST_SKIP() << "SDL dummy audio driver not available";
    clip_ = device_->LoadClip(test::WriteTempFile("Tone.wav", test::MakeWav({.frames = 22050})));
    ASSERT_NE(clip_, nullptr);
  }

  // Members are destroyed from the bottom up: the clip first, then the device, and the log capture
  // last, so it still covers the device's shutdown.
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

TEST(SdlAudioDevice, AClipInTheMixersFormatPlaysFromItsOwnSamples) {
  test::LogCapture log;
  // Rate and channel count match MakeWav's defaults, so the first clip needs no conversion and the
  // mixer can point straight at its samples.
  SdlAudioDevice device({.driver = "dummy", .frequency = 22050, .channels = 1, .chunkSize = 512, .exactFormat = true});
  if (!device.IsOpen()) GTEST_SKIP() << "SDL dummy audio driver not available";
  AudioClipPtr same = device.LoadClip(test::WriteTempFile("Same.wav", test::MakeWav({.frames = 2205})));
  // 4410 stereo frames are 8820 samples, or 17640 bytes. Halving both the rate and the channels
  // leaves 2205 samples, or 4410 bytes, which equals 8820 / 2.
  AudioClipPtr other = device.LoadClip(test::WriteTempFile("Other.wav", test::MakeWav({.channels = 2, .sampleRate = 44100, .frames = 4410})));
  ASSERT_NE(same, nullptr);
  ASSERT_NE(other, nullptr);
  auto* shared = static_cast<Mix_Chunk*>(same->handle.get());
  auto* converted = static_cast<Mix_Chunk*>(other->handle.get());
  ASSERT_NE(shared, nullptr);
  ASSERT_NE(converted, nullptr);
  EXPECT_EQ(static_cast<const void*>(shared->abuf), static_cast<const void*>(same->samples.data()));
  // alen counts bytes while samples holds 16-bit values, hence the factor of two: 2205 samples
  // give 4410 bytes.
  EXPECT_EQ(shared->alen, same->samples.size() * 2);
  // The stereo clip at twice the rate comes down to the mixer's format: a quarter of its bytes.
  EXPECT_EQ(converted->alen, other->samples.size() / 2);
  EXPECT_EQ(log.Warnings(), 0);
}

TEST_F(SdlDummyOutput, ALateLoopStartsOnItsChannelWhenItsFileArrives) {
  // The empty file is written just to learn its full path, then removed so that the load below
  // finds nothing there yet.
  std::string ogg = test::WriteTempFile("LateTone.ogg", {});
  std::filesystem::remove(ogg);
  // The hook tells the device that this path is expected later, so the load gives a clip to wait
  // on.
  device_->arrivesLater = [&ogg](const std::string& path) { return path == ogg; };
  AudioClipPtr clip = device_->LoadClip(ogg.substr(0, ogg.size() - 4) + ".wav");
  AudioVoice voice = device_->CreateVoice();
  int channel = device_->ChannelOf(voice.Id());
  voice.Play(clip, true);
  EXPECT_EQ(Mix_Playing(channel), 0);
  test::WriteTempFile("LateTone.ogg", test::MakeOggVorbis(test::Tone(22050, 1, 22050), 1, 22050));
  // Advance is where the arrived file is picked up: the clip gains its handle and the loop already
  // asked for starts on the same channel.
  device_->Advance(0.1f);
  ASSERT_NE(clip->handle, nullptr);
  EXPECT_EQ(Mix_Playing(channel), 1);
}

TEST_F(SdlDummyOutput, MuteSilencesTheChannelWithoutStoppingIt) {
  AudioVoice voice = device_->CreateVoice();
  int channel = device_->ChannelOf(voice.Id());
  voice.SetVolume(0.5f);
  voice.Play(clip_, true);
  // A volume of -1 makes Mix_Volume report the level without changing it.
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  voice.SetMute(true);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  EXPECT_EQ(Mix_Playing(channel), 1);
  voice.SetMute(false);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
}

TEST_F(SdlDummyOutput, StartingMutedStartsSilently) {
  AudioVoice voice = device_->CreateVoice();
  // Muted before Play, so the level must be applied as the channel starts and not just when the
  // mute flag changes.
  voice.SetMute(true);
  voice.Play(clip_, false);
  int channel = device_->ChannelOf(voice.Id());
  EXPECT_EQ(Mix_Playing(channel), 1);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
}

TEST_F(SdlDummyOutput, MoreVoicesThanDefaultChannelsAllPlay) {
  std::vector<AudioVoice> voices;
  // SDL_mixer starts with 8 channels, so 20 voices make the device ask for more. The clips loop,
  // so none can end before the check.
  for (int i = 0; i < 20; ++i) voices.push_back(device_->CreateVoice());
  for (AudioVoice& v : voices) v.Play(clip_, true);
  for (AudioVoice& v : voices) EXPECT_EQ(Mix_Playing(device_->ChannelOf(v.Id())), 1) << v.Id();
}

TEST_F(SdlDummyOutput, ClipsMayOutliveTheDevice) {
  AudioVoice voice = device_->CreateVoice();
  voice.Play(clip_, true);
  // The voice is still held here, so it must cope with its device being gone and report that
  // nothing plays.
  device_.reset();
  EXPECT_FALSE(voice.IsPlaying());
  clip_.reset();  // frees the mixer's copy after the mixer has closed
}

}  // namespace
}  // namespace engine
