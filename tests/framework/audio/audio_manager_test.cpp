/*
 * Checks how sounds, music and vibration share a few players. One-shot sounds take a free player
 * from a pool that grows when needed, while looping sounds use a single cache player and music has
 * its own. The rules differ on a busy player: music ignores a new request, the cache cuts to the
 * new sound, and the pool adds a copy. The switches mute players instead of stopping them, and are
 * saved and applied again at the next start. The rig steps frames of a sixtieth of a second, so
 * the times below are counted in frames or seconds.
 */
#include <gtest/gtest.h>

#include "audio_rig.h"

using audio_test::Rig;

// A repeat inside the sound's own length is dropped, not queued: the count stays at 1 and goes to
// 2 only with the third call.
TEST(AudioManager, TheSameSoundStartsAtMostOncePerItsDuration) {
  Rig rig;
  rig.audio->Play(SoundType::Touch);
  rig.Frames(3);  // 0.05 s: still within Touch's 0.1 s
  rig.audio->Play(SoundType::Touch);
  EXPECT_EQ(rig.Started(), 1);
  rig.Frames(4);  // 0.117 s after the first
  rig.audio->Play(SoundType::Touch);
  EXPECT_EQ(rig.Started(), 2);
}

// With the time scale at 0 game time stands still, so a block counted in game time would not end.
// 0.9 s is inside the 1 s block and 0.9 + 0.15 = 1.05 s is past it.
TEST(AudioManager, BlockingCountsRealTimeAndOnlyTheSameType) {
  Rig rig;
  engine::Time::SetTimeScale(0);  // a paused game still lets a sound come again
  rig.audio->Play(SoundType::Eat);
  rig.audio->Play(SoundType::Touch);  // another type overlaps freely
  rig.audio->Play(SoundType::Button);
  EXPECT_EQ(rig.Started(), 3);
  rig.RunFor(0.9f);
  rig.audio->Play(SoundType::Eat);
  EXPECT_EQ(rig.Started(), 3) << "Eat blocks for 1 s";
  rig.RunFor(0.15f);
  rig.audio->Play(SoundType::Eat);
  EXPECT_EQ(rig.Started(), 4);
}

// Without a clip there is no length to block for, so the block has to stay at 0. The cache player
// must not be marked busy either.
TEST(AudioManager, ASoundWithoutAClipIsIgnoredAndNotBlocked) {
  Rig rig;
  rig.audio->Play(SoundType::Yawn);
  EXPECT_EQ(rig.Started(), 0);
  EXPECT_EQ(rig.audio->BlockedFor(SoundType::Yawn), 0);
  rig.audio->PlayCache(SoundType::Yawn, true);
  EXPECT_FALSE(rig.Cache().IsPlaying());
}

// Ten different types in a row avoid the repeat block, so two players face ten sounds at once and
// eight copies are made. The clips last 1 s, so after 1.1 s the players are free, and the second
// round must not grow the pool.
TEST(AudioManager, ThePoolGrowsFromTheTemplateWhenAllAreBusyAndIsReusedAfter) {
  Rig rig(2);
  for (int i = 0; i < 10; ++i) rig.audio->Play(SoundType(int(SoundType::DentistTrayAppear) + i));
  ASSERT_EQ(rig.audio->listSoundSourcePools.size(), 10u);
  for (auto& ref : rig.audio->listSoundSourcePools) {
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->IsPlaying());
    EXPECT_EQ(ref->gameObject().parent(), &rig.audio->gameObject()) << "copies live under the manager";
    EXPECT_EQ(rig.SourceOf(*ref).clip()->length, 1.0f);
  }
  rig.RunFor(1.1f);  // every one-shot has run out
  for (auto& ref : rig.audio->listSoundSourcePools) {
    EXPECT_FALSE(ref->IsPlaying());
    EXPECT_FALSE(ref->gameObject().activeSelf()) << "hidden when done";
  }
  for (int i = 0; i < 10; ++i) rig.audio->Play(SoundType(int(SoundType::DentistTrayAppear) + i));
  EXPECT_EQ(rig.audio->listSoundSourcePools.size(), 10u) << "later sounds reuse the players";
}

// Index 1 is the copy. It is made after the switch was turned off, so it has to pick up the mute
// by itself.
TEST(AudioManager, AGrownPlayerFollowsTheSoundSwitch) {
  Rig rig(1);
  rig.audio->SetSound(false);
  rig.audio->Play(SoundType::Touch);
  rig.audio->Play(SoundType::Button);  // the one player is busy: a copy is made
  ASSERT_EQ(rig.audio->listSoundSourcePools.size(), 2u);
  EXPECT_TRUE(rig.SourceOf(*rig.audio->listSoundSourcePools[1]).mute());
  EXPECT_TRUE(rig.SourceOf(*rig.audio->listSoundSourcePools[1]).isPlaying()) << "muted players keep playing";
}

// A request for Town while Home plays is dropped, not kept for later. StopMusic frees the player
// at once, although the sound is still fading, and that lets Town start in the middle of the fade.
TEST(AudioManager, MusicWaitsForItsPlayerAndStartsRightAfterStopMusic) {
  Rig rig;
  rig.audio->Play(MusicType::Home);
  rig.RunFor(1);
  rig.audio->Play(MusicType::Town);
  EXPECT_EQ(rig.SourceOf(rig.Music()).clip()->name, "Home") << "ignored while the home music plays";
  EXPECT_EQ(rig.audio->PlayingMusic(), MusicType::Home);
  rig.audio->StopMusic();
  rig.Frames(6);  // part-way through the home music's fade-out
  EXPECT_EQ(rig.audio->PlayingMusic(), std::nullopt);
  rig.audio->Play(MusicType::Town);
  EXPECT_EQ(rig.SourceOf(rig.Music()).clip()->name, "Town");
  // Long enough for the old fade to have ended: if it were still running, it would have pulled the
  // volume to 0 and stopped Town.
  rig.RunFor(1);
  EXPECT_TRUE(rig.SourceOf(rig.Music()).isPlaying()) << "the old fade-out must not stop the new music";
  EXPECT_FLOAT_EQ(rig.SourceOf(rig.Music()).volume(), 0.8f);
  EXPECT_EQ(rig.audio->PlayingMusic(), MusicType::Town);
}

// The fade is linear up to 0.8: 15 frames are 0.25 s, half of the 0.5 s, so the volume is near
// 0.4.
TEST(AudioManager, MusicLoopsAndFadesInOverHalfASecond) {
  Rig rig;
  rig.audio->Play(MusicType::Home);
  engine::AudioSource& source = rig.SourceOf(rig.Music());
  EXPECT_TRUE(source.loop);
  rig.Frames(15);  // 0.25 s
  EXPECT_NEAR(source.volume(), 0.4f, 0.02f);
  rig.Frames(15);
  EXPECT_FLOAT_EQ(source.volume(), 0.8f);
}

// 2 s with sound and 1 s muted put the position near 3 s. Stopping and starting again would have
// put it near 0.
TEST(AudioManager, MusicSwitchMutesWithoutStoppingAndComesBackWhereItIs) {
  Rig rig;
  rig.audio->Play(MusicType::Home);
  rig.RunFor(2);
  engine::AudioSource& source = rig.SourceOf(rig.Music());
  rig.audio->SetMusic(false);
  EXPECT_TRUE(source.mute());
  EXPECT_TRUE(source.isPlaying());
  rig.RunFor(1);
  rig.audio->SetMusic(true);
  EXPECT_FALSE(source.mute());
  // The music player was the first shown, so its voice is the device's first.
  const engine::VoiceState& voice = rig.eng->audio().Voice(0);
  EXPECT_NEAR(voice.position, 3.0f, 0.05f) << "it went on playing while silent";
}

TEST(AudioManager, MusicStartedWhileOffIsHeardAtFullVolumeWhenSwitchedOn) {
  Rig rig;
  rig.audio->Play(MusicType::Home);
  rig.RunFor(1);
  rig.audio->StopMusic();
  rig.RunFor(1);  // faded to 0 and stopped
  rig.audio->SetMusic(false);
  rig.audio->Play(MusicType::Town);
  rig.audio->SetMusic(true);
  EXPECT_FLOAT_EQ(rig.SourceOf(rig.Music()).volume(), 0.8f);
}

// The cache has one source, so a new sound replaces the loop without the wait that music has. The
// last sound is a one-shot of 0.1 s, and 0.4 s later the cache is free again.
TEST(AudioManager, TheCacheCutsItsLoopAtOnceForTheNext) {
  Rig rig;
  rig.audio->PlayCache(SoundType::SinkLoop, true);
  rig.RunFor(0.5f);
  rig.audio->PlayCache(SoundType::Shower, true);
  engine::AudioSource& source = rig.SourceOf(rig.Cache());
  EXPECT_EQ(source.clip()->name, "Shower");
  EXPECT_TRUE(source.loop);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f) << "loops start at full volume";
  rig.RunFor(5);
  EXPECT_TRUE(source.isPlaying()) << "looping past its length";
  rig.audio->PlayCache(SoundType::Touch, false);
  rig.RunFor(0.4f);
  EXPECT_FALSE(rig.Cache().IsPlaying()) << "a one-shot on the cache frees it when done";
}

// A player counts as free as soon as its fade begins, while its source goes on until the fade is
// over, within 0.6 s. That is why the two answers differ right after StopSound.
TEST(AudioManager, StopSoundFadesTheCacheAndEveryBusyPlayer) {
  Rig rig;
  rig.audio->PlayCache(SoundType::SinkLoop, true);
  rig.audio->Play(SoundType::DentistDentalDrill);
  rig.audio->Play(MusicType::Home);
  rig.audio->StopSound();
  EXPECT_FALSE(rig.Cache().IsPlaying());
  EXPECT_TRUE(rig.SourceOf(rig.Cache()).isPlaying()) << "fading out";
  rig.RunFor(0.6f);
  EXPECT_FALSE(rig.SourceOf(rig.Cache()).isPlaying());
  EXPECT_FALSE(rig.SourceOf(*rig.audio->listSoundSourcePools[0]).isPlaying());
  EXPECT_TRUE(rig.SourceOf(rig.Music()).isPlaying()) << "StopSound leaves the music";
  rig.audio->StopAll();
  rig.RunFor(0.6f);
  EXPECT_FALSE(rig.SourceOf(rig.Music()).isPlaying());
}

// Each row pairs a key with its setter and getter as member pointers, so the three switches go
// through the same checks.
TEST(AudioManager, SwitchesAreSavedAtOnce) {
  Rig rig;
  EXPECT_EQ(rig.Saved("KEY_SOUND"), 1) << "the first frame writes the defaults back";
  struct Case {
    const char* key;
    void (AudioManager::*set)(bool);
    bool (AudioManager::*get)() const;
  } cases[] = {{"KEY_SOUND", &AudioManager::SetSound, &AudioManager::Sound},
               {"KEY_MUSIC", &AudioManager::SetMusic, &AudioManager::Music},
               {"KEY_VIBRATION", &AudioManager::SetVibration, &AudioManager::Vibration}};
  for (const Case& c : cases) {
    (rig.audio->*c.set)(false);
    EXPECT_EQ(rig.Saved(c.key), 0) << c.key;
    EXPECT_FALSE((rig.audio->*c.get)()) << c.key;
  }
  // The second start has to read the saved values and also mute the players. Music, cache and a
  // pooled player are looked at in turn because they are separate sources.
  rig.Boot();
  for (const Case& c : cases) EXPECT_FALSE((rig.audio->*c.get)()) << c.key << " after a restart";
  EXPECT_TRUE(rig.SourceOf(rig.Music()).mute());
  EXPECT_TRUE(rig.SourceOf(rig.Cache()).mute());
  EXPECT_TRUE(rig.SourceOf(*rig.audio->listSoundSourcePools[1]).mute());
}

// A sound asked for while the switch is off still takes a player, which is muted. Turning the
// switch on unmutes that same player.
TEST(AudioManager, SoundsPlayedWhileOffAreSilentAndNotListed) {
  Rig rig;
  rig.audio->SetSound(false);
  rig.audio->Play(SoundType::Touch);
  EXPECT_EQ(rig.Started(), 0);
  EXPECT_TRUE(rig.SourceOf(*rig.audio->listSoundSourcePools[0]).mute());
  rig.audio->SetSound(true);
  EXPECT_FALSE(rig.SourceOf(*rig.audio->listSoundSourcePools[0]).mute());
}

// As an int, just 1 means on: 2 reads as off. A value of another type counts as absent and gives
// the default of on, so even the float 0 reads as on. The start then writes a plain 1 or 0 over
// what was there.
TEST(AudioManager, SavedSwitchValuesAreReadAsTheGameWritesThem) {
  struct Case {
    engine::PrefValue stored;
    bool sound;
  } cases[] = {{1, true}, {0, false}, {2, false}, {std::string("off"), true}, {0.0f, true}};
  for (const Case& c : cases) {
    Rig rig;
    engine::PrefMap values;
    values.Set(rig.eng->settings().appId + "KEY_SOUND", c.stored);
    // Loaded before the second Boot, because the switches are read at the start.
    rig.store.Load(values);
    rig.Boot();
    EXPECT_EQ(rig.audio->Sound(), c.sound) << testing::PrintToString(c.stored.index());
    EXPECT_EQ(rig.Saved("KEY_SOUND"), c.sound ? 1 : 0) << "written back clean";
  }
}

// Play without a sound or music type asks for a vibration. The helper counts the matching log
// lines since the start, so a total that stays at 2 means the last two calls asked for nothing.
TEST(AudioManager, VibrationAsksTheDeviceOnlyWhenOn) {
  Rig rig;
  auto infoLines = [&] {
    int n = 0;
    for (const auto& e : rig.eng->log().Entries())
      if (e.level == engine::LogLevel::Info && e.message.find("Vibrate") != std::string::npos) ++n;
    return n;
  };
  rig.audio->Play();
  rig.audio->Play(40);
  EXPECT_EQ(infoLines(), 2);
  rig.audio->SetVibration(false);
  rig.audio->Play();
  rig.audio->Play(40);
  EXPECT_EQ(infoLines(), 2);
}
