/*
 * Drives one AudioSourcePool, built from the rig's player data with no AudioManager around it,
 * through fades, muting, one-shots and reuse. A test calls the pool, lets RunFor advance the
 * engine at 60 frames a second, then reads the engine's AudioSource and the object's active flag.
 * The player's maxVolume is 0.6, so the expected levels are shares of that.
 */
#include <gtest/gtest.h>

#include "audio_rig.h"

namespace {

using audio_test::Clip;

struct PoolRig {
  engine::Engine eng;
  AudioSourcePool* pool = nullptr;

  PoolRig() {
    // The data names its components by type string, so the types are registered before it is
    // instantiated.
    RegisterFrameworkComponents(eng.registry());
    pool = eng.world().Instantiate(audio_test::Player("Player", 0.6f))->GetComponent<AudioSourcePool>();
  }
  engine::AudioSource& Source() const { return *pool->audioSource.Get(); }
  bool Shown() const { return pool->gameObject().activeSelf(); }
  void RunFor(float seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) eng.Step(1.0f / 60);
  }
};

}  // namespace

TEST(AudioSourcePool, PlayFadesInOverTheTimeAskedAndLoops) {
  // A negative time skips the fade, while zero still starts silent and is full by the next check.
  // With 2 s, half a second gives 0.6 * 0.5 / 2 = 0.15.
  struct Case {
    float fadeTime;
    float afterHalfASecond;
  } cases[] = {{-1, 0.6f}, {0, 0.6f}, {1, 0.3f}, {2, 0.15f}};
  for (const Case& c : cases) {
    PoolRig rig;
    rig.pool->Play(Clip("Loop", 1), c.fadeTime);
    EXPECT_TRUE(rig.Shown());
    EXPECT_TRUE(rig.Source().loop);
    EXPECT_FLOAT_EQ(rig.Source().volume(), c.fadeTime < 0 ? 0.6f : 0.0f) << c.fadeTime;
    rig.RunFor(0.5f);
    EXPECT_NEAR(rig.Source().volume(), c.afterHalfASecond, 0.01f) << c.fadeTime;
    // 2.5 s in total outlasts the longest fade and the 1 s clip, so a source still playing has
    // looped.
    rig.RunFor(2);
    EXPECT_FLOAT_EQ(rig.Source().volume(), 0.6f) << c.fadeTime;
    EXPECT_TRUE(rig.Source().isPlaying());
  }
}

TEST(AudioSourcePool, PlayWhileInUseKeepsWhatPlays) {
  PoolRig rig;
  rig.pool->Play(Clip("First", 1), -1);
  rig.pool->Play(Clip("Second", 1), -1);
  EXPECT_EQ(rig.Source().clip()->name, "First");
}

TEST(AudioSourcePool, StopFadesOutThenDropsTheClipAndHides) {
  PoolRig rig;
  rig.pool->Play(Clip("Loop", 1), -1);
  rig.pool->Stop();
  EXPECT_FALSE(rig.pool->IsPlaying()) << "free as soon as the fade-out begins";
  rig.RunFor(0.25f);
  // Half the volume after 0.25 s means a fade-out of about half a second; the next 0.3 s runs past
  // its end.
  EXPECT_NEAR(rig.Source().volume(), 0.3f, 0.01f);
  EXPECT_TRUE(rig.Source().isPlaying());
  rig.RunFor(0.3f);
  EXPECT_FALSE(rig.Source().isPlaying());
  EXPECT_EQ(rig.Source().clip(), nullptr);
  EXPECT_FALSE(rig.Shown());
}

TEST(AudioSourcePool, StopSkippedOrMutedEndsAtOnce) {
  for (bool muted : {false, true}) {
    PoolRig rig;
    rig.pool->Play(Clip("Loop", 1), -1);
    rig.pool->UnMute(!muted);
    rig.pool->Stop(!muted);  // skipped when heard, plain when muted
    EXPECT_FALSE(rig.Source().isPlaying()) << muted;
    EXPECT_EQ(rig.Source().clip(), nullptr) << muted;
    EXPECT_FALSE(rig.Shown()) << muted;
  }
}

TEST(AudioSourcePool, OneShotFreesThePlayerWhenTheClipHasRunOut) {
  PoolRig rig;
  rig.pool->PlayOneShot(Clip("Pop", 0.5f));
  EXPECT_TRUE(rig.pool->IsPlaying());
  EXPECT_FLOAT_EQ(rig.Source().volume(), 0.6f);
  EXPECT_FALSE(rig.Source().loop);
  rig.RunFor(0.45f);
  EXPECT_TRUE(rig.pool->IsPlaying());
  rig.RunFor(0.1f);
  EXPECT_FALSE(rig.pool->IsPlaying());
  EXPECT_FALSE(rig.Shown());
}

TEST(AudioSourcePool, AnEarlierSoundsTimersNeverCutTheNextOne) {
  // A one-shot stopped early, then reused: its old end must not free the new sound.
  PoolRig rig;
  rig.pool->PlayOneShot(Clip("Long", 2));
  rig.pool->Stop();
  // The fade-out is over, so the player is free. The checks below come 2.2 s after the first
  // start, past the 2 s clip but 1.6 s into the 3 s one.
  rig.RunFor(0.6f);
  rig.pool->PlayOneShot(Clip("Next", 3));
  rig.RunFor(1.6f);  // past where the first clip would have ended
  EXPECT_TRUE(rig.pool->IsPlaying());
  EXPECT_TRUE(rig.Shown());

  // A player picked while it fades out: the fade must not silence or stop its new sound.
  PoolRig fading;
  fading.pool->Play(Clip("Loop", 1), -1);
  fading.pool->Stop();
  fading.RunFor(0.2f);
  // Half a second from here the old fade would have ended, while this 1 s clip is still halfway.
  fading.pool->PlayOneShot(Clip("Pop", 1));
  fading.RunFor(0.5f);
  EXPECT_TRUE(fading.Source().isPlaying());
  EXPECT_FLOAT_EQ(fading.Source().volume(), 0.6f);
}
