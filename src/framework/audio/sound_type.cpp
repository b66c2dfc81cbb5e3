/*
 * Turns sound and music enum values into their names and back through two constant tables. A table
 * position is the enum number, so both directions share one table: naming indexes it, parsing
 * searches it and returns the position found.
 */
#include "framework/audio/sound_type.h"

namespace {

// Entry order must follow the numbers in SoundType: "Eat" sits at index 2 because SoundType::Eat
// is 2.
constexpr std::string_view kSoundNames[] = {
    "Shower",           "LampSwitch",          "Eat",              "AngryCat",
    "Button",           "PoopMouth",           "PoopEnd",          "CatShower",
    "FaucetOff",        "FaucetOn",            "FridgeClose",      "FridgeOpen",
    "FullStats",        "HappyCat1",           "HappyCat2",        "ToiletFlush",
    "HappyGreeting",    "HealingCat",          "LevelUp",          "PickUpHappyCat",
    "PutDownCat",       "SadGreeting",         "SinkLoop",         "Touch",
    "Yawn",             "Soap",                "CollectCoin",      "PlayGame",
    "JumpingJump",      "JumpingFall",         "JumpingHighScore", "JumpingCollectTime",
    "Giggle",           "Sleep",               "DentistTrayAppear", "DentistTrayBack",
    "DentistPickUpTool", "DentistPutDownTool", "DentistRemovingFood", "DentistBrushTeeth",
    "DentistUBrush",    "DentistSpray",        "DentistDentalDrill", "DentistTeethCrack",
    "DentistStepDone",  "Spicy",               "EatFullHappy",     "Blow",
    "BrushTeeth",       "Purr",                "Boing",
};
// Catches a missing or extra name at compile time, but not two names in swapped places.
static_assert(std::size(kSoundNames) == kSoundTypeCount);

constexpr std::string_view kMusicNames[] = {"Home", "Jumping", "Town", "Hospital"};
static_assert(std::size(kMusicNames) == kMusicTypeCount);

template <class E, std::size_t N>
std::optional<E> Parse(const std::string_view (&names)[N], std::string_view name) {
  // The match is exact and case-sensitive: "Town" gives index 2 and so MusicType::Town, while
  // "town" gives nullopt.
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return E(i);
  return std::nullopt;
}

template <std::size_t N>
std::string_view NameOf(const std::string_view (&names)[N], int value) {
  // Numbers outside 0..N-1 never reach the array: for music, 3 gives "Hospital", while 4 and -1
  // give "?".
  return value >= 0 && std::size_t(value) < N ? names[std::size_t(value)] : std::string_view("?");
}

}  // namespace

std::string_view SoundTypeName(SoundType type) { return NameOf(kSoundNames, int(type)); }
std::string_view MusicTypeName(MusicType type) { return NameOf(kMusicNames, int(type)); }
std::optional<SoundType> ParseSoundType(std::string_view name) { return Parse<SoundType>(kSoundNames, name); }
std::optional<MusicType> ParseMusicType(std::string_view name) { return Parse<MusicType>(kMusicNames, name); }
