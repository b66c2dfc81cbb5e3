/*
 * Checks the shipped sound list and the clips it names against the names the game asks for. Each
 * name becomes its own parameterized test, which finds its entry in sounds.json, loads the clip
 * through a silent device and measures length, peak level and, for loops, the smoothness of the
 * join. The parsed list is shared by all tests and read once. A last test counts the entries, so
 * that the list holds neither repeated nor extra names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "log_capture.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/base/json.h"

namespace engine {
namespace {

// Every sound and music name the game asks for, in the game's order.
const char* const kSoundTypes[] = {
    "Shower", "LampSwitch", "Eat", "AngryCat", "Button", "PoopMouth", "PoopEnd", "CatShower", "FaucetOff",
    "FaucetOn", "FridgeClose", "FridgeOpen", "FullStats", "HappyCat1", "HappyCat2", "ToiletFlush",
    "HappyGreeting", "HealingCat", "LevelUp", "PickUpHappyCat", "PutDownCat", "SadGreeting", "SinkLoop",
    "Touch", "Yawn", "Soap", "CollectCoin", "PlayGame", "JumpingJump", "JumpingFall", "JumpingHighScore",
    "JumpingCollectTime", "Giggle", "Sleep", "DentistTrayAppear", "DentistTrayBack", "DentistPickUpTool",
    "DentistPutDownTool", "DentistRemovingFood", "DentistBrushTeeth", "DentistUBrush", "DentistSpray",
    "DentistDentalDrill", "DentistTeethCrack", "DentistStepDone", "Spicy", "EatFullHappy", "Blow", "BrushTeeth",
    "Purr", "Boing"};
const char* const kMusicTypes[] = {"Home", "Jumping", "Town", "Hospital"};

// The sounds the game plays on its looping channel.
const char* const kLoops[] = {"Shower",        "SinkLoop",     "Sleep",        "BrushTeeth",
                              "DentistBrushTeeth", "DentistUBrush", "DentistSpray", "DentistDentalDrill"};

// The environment variable wins over the path compiled in under the same name; an empty variable
// counts as unset.
std::string AssetDir() {
  const char* env = std::getenv("PURR_ASSET_DIR");
  return env && *env ? env : PURR_ASSET_DIR;
}

// Parsed on first use and kept for the run. If loading fails it becomes an empty object, so
// lookups find nothing and the tests fail with a message.
const Json& SoundList() {
  static const Json list = [] {
    std::optional<Json> j = LoadJsonFile(AssetDir() + "/audio/sounds.json");
    return j ? *j : Json::object();
  }();
  return list;
}

// The pointer leads into the shared static list, so it stays valid for the whole run. The first
// match is returned; duplicates are left to the counting test.
const Json* Find(const char* listKey, const char* typeKey, const std::string& type) {
  const Json& list = SoundList();
  if (!list.contains(listKey) || !list[listKey].is_array()) return nullptr;
  for (const Json& e : list[listKey]) {
    if (e.value(typeKey, "") == type) return &e;
  }
  return nullptr;
}

// How hard the wave bends across the loop point against its typical bend: a click is large.
double SeamScore(const std::vector<std::int16_t>& s) {
  // The bend at a sample is a - 2b + c, which is zero on a straight line. Indexes wrap, so at(n)
  // is the first sample again and the two bends that span the join can be measured. For 0, 100, 0,
  // -100 the inner bends are -200 and 0, typical is about 141, the larger seam bend is 200, and
  // the score is about 1.4. At least three samples are needed.
  std::size_t n = s.size();
  auto at = [&](std::size_t i) { return double(s[i % n]); };
  double sum = 0;
  for (std::size_t i = 1; i + 1 < n; ++i) sum += std::pow(at(i - 1) - 2 * at(i) + at(i + 1), 2);
  // There are n - 2 inner bends. The tiny term keeps a perfectly flat clip from dividing by zero.
  double typical = std::sqrt(sum / double(n - 2)) + 1e-9;
  return std::max(std::fabs(at(n - 2) - 2 * at(n - 1) + at(n)), std::fabs(at(n - 1) - 2 * at(n) + at(n + 1))) / typical;
}

double Peak(const std::vector<std::int16_t>& s) {
  int p = 0;
  // Widened to int before abs, so -32768 gives 32768 and a peak of exactly 1.0. An empty clip
  // gives 0.
  for (std::int16_t v : s) p = std::max(p, std::abs(int(v)));
  return p / 32768.0;
}

bool IsLoop(const std::string& name) {
  for (const char* l : kLoops) {
    if (name == l) return true;
  }
  return false;
}

// Carries the sound name as the test parameter and needs no state of its own.
class SoundEntry : public testing::TestWithParam<const char*> {};

TEST_P(SoundEntry, HasALoadableClipOfSensibleLengthAndLevel) {
  const Json* e = Find("sounds", "soundType", GetParam());
  ASSERT_NE(e, nullptr) << GetParam() << " missing from sounds.json";
  EXPECT_EQ(e->value("soundName", ""), GetParam());
  ASSERT_TRUE(e->contains("duration") && (*e)["duration"].is_number());
  // This is the duration written in the list. The clip's real length has its own, wider limits
  // below, and the two are not compared with each other.
  double duration = (*e)["duration"].get<double>();
  EXPECT_GE(duration, 0.1);
  EXPECT_LE(duration, 1.0);

  test::LogCapture log;
  SilentAudioDevice device;
  AudioClipPtr clip = device.LoadClip(AssetDir() + "/" + e->value("audioClip", ""));
  ASSERT_NE(clip, nullptr) << log.LastWarning();
  EXPECT_EQ(clip->name, GetParam());
  EXPECT_EQ(clip->channels, 1);
  EXPECT_TRUE(clip->sampleRate == 22050 || clip->sampleRate == 44100);
  EXPECT_GE(clip->length, 0.05f);
  EXPECT_LE(clip->length, 4.0f);
  EXPECT_GT(Peak(clip->samples), 0.2);  // audible
  EXPECT_LT(Peak(clip->samples), 0.9);  // headroom, no clipping
  // One-shot sounds may end abruptly, so the join is measured just for names in kLoops, which must
  // also last half a second or more.
  if (IsLoop(GetParam())) {
    EXPECT_GE(clip->length, 0.5f);
    EXPECT_LT(SeamScore(clip->samples), 5.0) << "audible click at the loop point";
  }
}

// The names double as test names, which gtest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sounds, SoundEntry, testing::ValuesIn(kSoundTypes),
                         [](const auto& info) { return std::string(info.param); });

class MusicEntry : public testing::TestWithParam<const char*> {};

TEST_P(MusicEntry, IsAQuieterSeamlessLoopOfTwentyToFortySeconds) {
  const Json* e = Find("music", "musicType", GetParam());
  ASSERT_NE(e, nullptr) << GetParam() << " missing from sounds.json";
  EXPECT_EQ(e->value("musicName", ""), GetParam());

  test::LogCapture log;
  SilentAudioDevice device;
  AudioClipPtr clip = device.LoadClip(AssetDir() + "/" + e->value("audioClip", ""));
  ASSERT_NE(clip, nullptr) << log.LastWarning();
  EXPECT_GE(clip->length, 20.0f);
  EXPECT_LE(clip->length, 40.0f);
  // Both limits are lower than for sounds: 0.1 to 0.6 of full scale here, against 0.2 to 0.9
  // there.
  EXPECT_GT(Peak(clip->samples), 0.1);
  EXPECT_LT(Peak(clip->samples), 0.6);  // sits under the sound effects
  EXPECT_LT(SeamScore(clip->samples), 5.0) << "audible click at the loop point";
}

INSTANTIATE_TEST_SUITE_P(Music, MusicEntry, testing::ValuesIn(kMusicTypes),
                         [](const auto& info) { return std::string(info.param); });

TEST(SoundList, NamesEachTypeExactlyOnce) {
  std::map<std::string, int> sounds, music;
  for (const Json& e : SoundList().value("sounds", Json::array())) ++sounds[e.value("soundType", "")];
  for (const Json& e : SoundList().value("music", Json::array())) ++music[e.value("musicType", "")];
  // The maps hold distinct names, so a matching size rules out extra names once the entry tests
  // have found each expected one. Repeats show up as a count above 1.
  EXPECT_EQ(sounds.size(), std::size(kSoundTypes));
  EXPECT_EQ(music.size(), std::size(kMusicTypes));
  for (const auto& [name, count] : sounds) EXPECT_EQ(count, 1) << name;
  for (const auto& [name, count] : music) EXPECT_EQ(count, 1) << name;
}

}  // namespace
}  // namespace engine
