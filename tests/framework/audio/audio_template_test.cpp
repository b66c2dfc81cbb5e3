// The template the loading scene places, over the game's own sound list and clips.
#include <gtest/gtest.h>

#include "framework/audio/audio_manager.h"
#include "framework/audio/sound_list.h"
#include "framework/framework_components.h"
#include "platform/engine/engine.h"

namespace {

// Registers the component types before instantiating, since the template names its components by
// type. The checks here are EXPECT and not ASSERT because the function returns a value, which
// ASSERT does not allow.
AudioManager& FromTemplate(engine::Engine& eng) {
  RegisterFrameworkComponents(eng.registry());
  auto data = engine::LoadJsonFile(eng.settings().assetDir + "/prefabs/AudioManager.json");
  EXPECT_TRUE(data);
  engine::Object* root = eng.world().Instantiate(data ? *data : engine::Json::object());
  EXPECT_TRUE(root);
  // Instance is read only after the manager has had its first frame.
  eng.Step(1.0f / 60);
  EXPECT_EQ(AudioManager::Instance, root->GetComponent<AudioManager>());
  return *AudioManager::Instance;
}

// Everything above Info counts, so errors are caught as well as warnings.
bool Warned(engine::Engine& eng) {
  for (const auto& e : eng.log().Entries())
    if (e.level != engine::LogLevel::Info) return true;
  return false;
}

}  // namespace

TEST(AudioTemplate, EverySoundAndMusicHasAClipAndThePlayersAreWired) {
  engine::Engine eng;
  AudioManager& audio = FromTemplate(eng);
  // The message is built only when the check fails, and then the log has at least one entry, so
  // front() is valid.
  EXPECT_FALSE(Warned(eng)) << eng.log().Entries().front().message;
  ASSERT_TRUE(audio.musicSource);
  ASSERT_TRUE(audio.soundSourceCache);
  // No frame passes between these calls, so the sounds all overlap and the template's players have
  // to grow in number to carry them.
  for (int i = 0; i < kSoundTypeCount; ++i) audio.Play(SoundType(i));
  // Equal numbers mean that each type was started, since a sound without a clip is ignored when
  // played.
  ASSERT_EQ(audio.SoundsStarted().size(), std::size_t(kSoundTypeCount));
  EXPECT_GE(audio.listSoundSourcePools.size(), std::size_t(kSoundTypeCount)) << "grown to carry them all";
  for (int i = 0; i < kMusicTypeCount; ++i) {
    audio.Play(MusicType(i));
    EXPECT_EQ(audio.PlayingMusic(), MusicType(i));
    audio.musicSource->Stop(true);
  }
  EXPECT_FALSE(Warned(eng));
}

TEST(AudioTemplate, ItKeepsItsObjectAcrossSceneChanges) {
  engine::Engine eng;
  AudioManager& audio = FromTemplate(eng);
  EXPECT_TRUE(eng.world().IsPersistent(audio.gameObject()));
}

TEST(SoundList, UnusableEntriesAreSkippedWithAWarningEach) {
  engine::Engine eng;
  auto clip = std::make_shared<engine::AudioClip>();
  // Takes the place of reading files: one path gives a clip, any other gives null.
  auto loader = [&](const std::string& path) { return path == "good.wav" ? clip : nullptr; };
  engine::Json file = {
      {"sounds",
       {{{"soundType", "Touch"}, {"audioClip", "good.wav"}, {"duration", 0.25}},
        {{"soundType", "Hiss"}, {"audioClip", "good.wav"}},
        {{"soundType", "Eat"}, {"audioClip", "missing.wav"}},
        {{"soundType", "Yawn"}, {"audioClip", "good.wav"}, {"duration", -1}},
        "Button"}},
      {"music", {{{"musicType", "Home"}, {"audioClip", "good.wav"}}, {{"musicType", "Disco"}}}}};
  // Drops whatever the engine logged while starting, so the count at the end holds only the
  // reader's warnings.
  eng.log().Clear();
  SoundList list = ReadSoundList(file, loader, "sounds.json");
  // Five entries leave three: Touch, Eat and Yawn. The unknown type and the bare string are
  // dropped, while the missing clip and the bad duration cost only that one value.
  ASSERT_EQ(list.sounds.size(), 3u);
  EXPECT_EQ(list.sounds[0].duration, 0.25f);
  EXPECT_EQ(list.sounds[1].soundType, SoundType::Eat);
  EXPECT_EQ(list.sounds[1].audioClip, nullptr) << "kept, so it is ignored when played";
  // A duration of -1 is replaced by 0.1 and the entry stays.
  EXPECT_EQ(list.sounds[2].duration, 0.1f);
  ASSERT_EQ(list.music.size(), 1u);
  int warnings = 0;
  for (const auto& e : eng.log().Entries()) warnings += e.level == engine::LogLevel::Warning;
  EXPECT_EQ(warnings, 5) << "Purr, the missing clip, the duration, the bare string, Disco";
}

TEST(SoundList, AFileWithoutItsListsGivesNoSounds) {
  engine::Engine eng;
  // Two wrong shapes: a file that is a list at the top, and one whose "sounds" is a number and
  // that has no "music". Both must give empty lists.
  for (const engine::Json& file : {engine::Json::array(), engine::Json{{"sounds", 3}}}) {
    SoundList list = ReadSoundList(file, [](const std::string&) { return nullptr; }, "sounds.json");
    EXPECT_TRUE(list.sounds.empty());
    EXPECT_TRUE(list.music.empty());
  }
}
