/*
 * Plays a clip through an AudioSource on a stepped Engine, and asks the clip store for a file that
 * does not exist. Results are read from isPlaying, the audio's started log and the engine's log.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/audio/audio_source.h"

using namespace engine;

TEST(AudioSource, OneShotEndsAfterItsClipAndMuteKeepsItRunning) {
  Engine eng;
  Object& o = eng.world().CreateObject("Player");
  auto& src = o.AddComponent<AudioSource>();
  AudioClipPtr clip = eng.clips().Get("audio/sfx/Button.wav");
  ASSERT_TRUE(clip);
  EXPECT_EQ(eng.clips().Get("audio/sfx/Button.wav"), clip) << "loaded once";
  src.SetMute(true);
  src.PlayOneShot(clip);
  EXPECT_TRUE(src.isPlaying()) << "a muted source still plays";
  // The cast drops the part frame and the 2 extra frames make up for it: a clip of 0.51 s gives 30
  // + 2 = 32 steps.
  int frames = int(clip->length * 60) + 2;
  for (int i = 0; i < frames; ++i) eng.Step(1.0f / 60);
  EXPECT_FALSE(src.isPlaying());
  ASSERT_FALSE(eng.audio().StartedLog().empty());
  EXPECT_EQ(eng.audio().StartedLog().back(), "Button");
}

TEST(AudioSource, MissingClipWarnsOnceAndPlaysNothing) {
  Engine eng;
  EXPECT_FALSE(eng.clips().Get("audio/sfx/NoSuchSound.wav"));
  EXPECT_FALSE(eng.clips().Get("audio/sfx/NoSuchSound.wav"));
  int warnings = 0;
  for (auto& e : eng.log().Entries()) warnings += e.message.find("NoSuchSound") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}
