/*
 * Drives SilentAudioDevice through simulated time: a test creates voices, starts clips on them,
 * calls Advance with chosen frame times and reads the state back through the AudioVoice handle. A
 * table of cases covers how position and end follow clip length and looping. The single tests
 * cover mute, volume, clip replacement, the log of started clips and what a handle does after a
 * move, a close or the end of its device. Playback moves only by the seconds given to Advance, so
 * no test waits in real time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "clips.h"
#include "platform/audio/audio_voice.h"
#include "platform/audio/silent_audio_device.h"

namespace engine {
namespace {

using test::MakeClip;
using Names = std::vector<std::string>;

// The position is what Time() must give after the last step. It is 0 for a one-shot that has
// ended, because reaching the end also rewinds the voice.
struct TimingCase {
  const char* name;
  bool loop;
  std::vector<float> steps;  // frame times passed to Advance
  bool playing;
  float position;
};

// A half-second clip; the steps are exact in binary so the edges are exact too.
const TimingCase kTiming[] = {
    {"OneShotBeforeItsEnd", false, {0.25f, 0.125f}, true, 0.375f},
    {"OneShotExactlyAtItsEnd", false, {0.25f, 0.125f, 0.125f}, false, 0},
    {"OneShotOvershootInOneFrame", false, {2.0f}, false, 0},
    {"LoopWrapsAround", true, {0.25f, 0.5f}, true, 0.25f},
    {"LoopWrapsEveryTime", true, {0.375f, 0.375f, 0.375f}, true, 0.125f},
    {"NoTimeNoChange", false, {0.0f}, true, 0},
    {"BadFrameTimesAreIgnored",
     false,
     {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()},
     true,
     0},
};

class SilentTiming : public testing::TestWithParam<TimingCase> {};

// Each case plays the same 0.5 s clip, so the expected values follow from the sum of the steps.
// For LoopWrapsEveryTime, three steps of 0.375 make 1.125 s, and taking off two clip lengths
// leaves 0.125.
TEST_P(SilentTiming, PlayingStateFollowsClipLength) {
  const TimingCase& c = GetParam();
  SilentAudioDevice device;
  AudioVoice voice = device.CreateVoice();
  voice.Play(MakeClip("Clip", 0.5f), c.loop);
  for (float dt : c.steps) device.Advance(dt);
  EXPECT_EQ(voice.IsPlaying(), c.playing);
  EXPECT_FLOAT_EQ(voice.Time(), c.position);
}

INSTANTIATE_TEST_SUITE_P(Cases, SilentTiming, testing::ValuesIn(kTiming),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SilentAudioDevice, MutedVoiceKeepsPlayingAndAdvancing) {
  SilentAudioDevice device;
  AudioVoice voice = device.CreateVoice();
  voice.SetVolume(0.6f);
  voice.Play(MakeClip("Home", 1.0f), true);
  device.Advance(0.25f);
  // Muting in mid-clip must not freeze the position: 0.25 s before it and 0.5 s after it add up to
  // 0.75 s.
  voice.SetMute(true);
  device.Advance(0.5f);
  EXPECT_TRUE(voice.IsPlaying());
  EXPECT_TRUE(voice.Mute());
  EXPECT_FLOAT_EQ(voice.Time(), 0.75f);
  voice.SetMute(false);
  EXPECT_FLOAT_EQ(voice.Time(), 0.75f);  // audible again where it has got to
  EXPECT_FLOAT_EQ(voice.Volume(), 0.6f);  // mute does not touch the volume
}

// Code that waits for IsPlaying to turn false relies on this, since a muted one-shot that never
// ended would keep it waiting.
TEST(SilentAudioDevice, MutedOneShotStillEndsOnTime) {
  SilentAudioDevice device;
  AudioVoice voice = device.CreateVoice();
  voice.SetMute(true);
  voice.PlayOneShot(MakeClip("Touch", 0.5f));
  EXPECT_TRUE(voice.IsPlaying());
  device.Advance(0.5f);
  EXPECT_FALSE(voice.IsPlaying());
}

TEST(SilentAudioDevice, VolumeIsClampedToUnitRange) {
  SilentAudioDevice device;
  AudioVoice voice = device.CreateVoice();
  EXPECT_FLOAT_EQ(voice.Volume(), 1.0f);  // a new voice plays at full volume
  voice.SetVolume(1.5f);
  EXPECT_FLOAT_EQ(voice.Volume(), 1.0f);
  voice.SetVolume(-0.2f);
  EXPECT_FLOAT_EQ(voice.Volume(), 0.0f);
  // The result must be a real number: a stored NaN would fail the next comparison, as NaN is equal
  // to nothing.
  voice.SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(voice.Volume(), 0.0f);
}

TEST(SilentAudioDevice, PlayReplacesWhatTheVoicePlayedAndRestartsIt) {
  SilentAudioDevice device;
  AudioVoice voice = device.CreateVoice();
  AudioClipPtr shower = MakeClip("Shower", 2.0f), eat = MakeClip("Eat", 0.5f);
  voice.Play(shower, true);
  device.Advance(1.0f);
  // The loop is 1 s into its clip here. The position has to go back to 0, because 1 s already lies
  // past the end of the 0.5 s clip that takes over.
  voice.PlayOneShot(eat);
  EXPECT_EQ(voice.Clip(), eat);
  EXPECT_FALSE(voice.Loop());
  EXPECT_FLOAT_EQ(voice.Time(), 0.0f);
  EXPECT_FLOAT_EQ(voice.ClipLength(), 0.5f);
  device.Advance(0.5f);
  EXPECT_FALSE(voice.IsPlaying());  // the one-shot's length, not the loop's
}

TEST(SilentAudioDevice, StopKeepsTheClipAndRewinds) {
  SilentAudioDevice device;
  AudioVoice voice = device.CreateVoice();
  AudioClipPtr clip = MakeClip("Sleep", 3.0f);
  voice.Play(clip, true);
  device.Advance(1.0f);
  voice.Stop();
  // Time passing after Stop must leave the position at 0, which shows that a stopped voice is not
  // advanced.
  device.Advance(1.0f);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_EQ(voice.Clip(), clip);
  EXPECT_FLOAT_EQ(voice.Time(), 0.0f);
}

TEST(SilentAudioDevice, SetClipAndNullPlayStopWithoutStarting) {
  SilentAudioDevice device;
  AudioVoice voice = device.CreateVoice();
  voice.Play(MakeClip("Shower", 2.0f), true);
  // Swapping the clip under a playing voice stops it; the new clip needs its own Play before it
  // sounds.
  voice.SetClip(MakeClip("SinkLoop", 2.0f));
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_EQ(voice.Clip()->name, "SinkLoop");
  voice.Play(nullptr, true);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_EQ(voice.Clip(), nullptr);
  EXPECT_FLOAT_EQ(voice.ClipLength(), 0.0f);
  // Only the first Play counts as a start. Neither SetClip nor Play with a null clip adds a name.
  EXPECT_EQ(device.StartedLog(), Names{"Shower"});
}

TEST(SilentAudioDevice, VoicesKeepTimeIndependently) {
  SilentAudioDevice device;
  AudioVoice shortVoice = device.CreateVoice(), longVoice = device.CreateVoice();
  shortVoice.PlayOneShot(MakeClip("Button", 0.125f));
  longVoice.PlayOneShot(MakeClip("LevelUp", 1.5f));
  // One call moves both voices. It overshoots the 0.125 s clip and leaves the 1.5 s clip running
  // at 0.25 s.
  device.Advance(0.25f);
  EXPECT_FALSE(shortVoice.IsPlaying());
  EXPECT_TRUE(longVoice.IsPlaying());
  EXPECT_FLOAT_EQ(longVoice.Time(), 0.25f);
}

TEST(SilentAudioDevice, StartedLogListsEveryStartInOrder) {
  SilentAudioDevice device;
  AudioVoice music = device.CreateVoice(), cache = device.CreateVoice(), shot = device.CreateVoice();
  AudioClipPtr home = MakeClip("Home", 30.0f), touch = MakeClip("Touch", 0.1f), shower = MakeClip("Shower", 2.0f);
  music.SetMute(true);
  music.Play(home, true);       // muted music still starts
  shot.PlayOneShot(touch);
  cache.Play(shower, true);
  cache.Stop();                 // stopping is not a start
  shot.PlayOneShot(touch);      // a restart is a new start
  // The names are in the order of the Play calls across the three voices, not grouped by voice.
  EXPECT_EQ(device.StartedLog(), (Names{"Home", "Touch", "Shower", "Touch"}));
  device.ClearStartedLog();
  EXPECT_TRUE(device.StartedLog().empty());
}

TEST(AudioVoice, ClosedVoiceSlotIsReusedFresh) {
  SilentAudioDevice device;
  // Just the id is carried out of the block; the handle is destroyed at its end, and that closes
  // the voice.
  VoiceId first;
  {
    AudioVoice voice = device.CreateVoice();
    voice.SetVolume(0.2f);
    voice.SetMute(true);
    voice.Play(MakeClip("Shower", 2.0f), true);
    first = voice.Id();
  }
  AudioVoice again = device.CreateVoice();
  // The id being the same proves that the slot was reused, so the checks below would show any
  // clip, volume or mute setting left over from the closed voice.
  EXPECT_EQ(again.Id(), first);
  EXPECT_FALSE(again.IsPlaying());
  EXPECT_EQ(again.Clip(), nullptr);
  EXPECT_FLOAT_EQ(again.Volume(), 1.0f);
  EXPECT_FALSE(again.Mute());
}

TEST(AudioVoice, MoveHandsTheVoiceOverAndAssignmentClosesTheOld) {
  SilentAudioDevice device;
  AudioVoice a = device.CreateVoice(), b = device.CreateVoice();
  a.Play(MakeClip("Home", 30.0f), true);
  b.Play(MakeClip("Town", 30.0f), true);
  VoiceId bId = b.Id();
  // Assignment first gives up the voice that a held, then takes over the one from b together with
  // its id and playing clip.
  a = std::move(b);
  EXPECT_EQ(a.Id(), bId);
  EXPECT_EQ(a.Clip()->name, "Town");
  EXPECT_FALSE(b.Valid());  // a moved-from handle is inert
  // Play on an empty handle must do nothing; in particular it must not reach the voice that a now
  // owns.
  b.Play(MakeClip("Eat", 0.5f), false);
  EXPECT_FALSE(b.IsPlaying());
  // The voice that played "Home" was closed, so its slot comes back fresh.
  AudioVoice c = device.CreateVoice();
  EXPECT_FALSE(c.IsPlaying());
  // The "Town" voice is still open in a, so its id must not be handed out a second time.
  EXPECT_NE(c.Id(), bId);
}

TEST(AudioVoice, HandleOutlivingItsDeviceDoesNothing) {
  auto device = std::make_unique<SilentAudioDevice>();
  AudioVoice voice = device->CreateVoice();
  voice.Play(MakeClip("Shower", 2.0f), true);
  // The device goes first, while the handle still holds an id. From here each call on the handle
  // has to notice that the device is gone instead of reaching into freed memory.
  device.reset();
  EXPECT_FALSE(voice.Valid());
  EXPECT_FALSE(voice.IsPlaying());
  voice.Play(MakeClip("Eat", 0.5f), false);
  voice.SetMute(true);
  EXPECT_EQ(voice.Clip(), nullptr);
}

TEST(AudioDevice, UnknownVoiceIdsAreHarmless) {
  SilentAudioDevice device;
  // No voice was created, so 7, -1 and 3 name nothing. The calls cover an id past the end and a
  // negative one, and a refused Play must not leave a name in the log.
  device.Play(7, MakeClip("Eat", 0.5f), false);
  device.SetVolume(-1, 0.5f);
  device.CloseVoice(3);
  EXPECT_FALSE(device.IsPlaying(7));
  EXPECT_TRUE(device.StartedLog().empty());
}

}  // namespace
}  // namespace engine
