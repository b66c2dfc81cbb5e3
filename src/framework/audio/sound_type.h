#pragma once
// The names by which the whole game asks for music and sound effects. Their numbers are fixed:
// editor data and scenes may write them by number as well as by name.
#include <cstdint>
#include <optional>
#include <string_view>

enum class MusicType : std::int32_t { Home = 0, Jumping = 1, Town = 2, Hospital = 3 };

enum class SoundType : std::int32_t {
  Shower = 0,
  LampSwitch = 1,
  Eat = 2,
  AngryCat = 3,
  Button = 4,
  PoopMouth = 5,
  PoopEnd = 6,
  CatShower = 7,
  FaucetOff = 8,
  FaucetOn = 9,
  FridgeClose = 10,
  FridgeOpen = 11,
  FullStats = 12,
  HappyCat1 = 13,
  HappyCat2 = 14,
  ToiletFlush = 15,
  HappyGreeting = 16,
  HealingCat = 17,
  LevelUp = 18,
  PickUpHappyCat = 19,
  PutDownCat = 20,
  SadGreeting = 21,
  SinkLoop = 22,
  Touch = 23,
  Yawn = 24,
  Soap = 25,
  CollectCoin = 26,
  PlayGame = 27,
  JumpingJump = 28,
  JumpingFall = 29,
  JumpingHighScore = 30,
  JumpingCollectTime = 31,
  Giggle = 32,
  Sleep = 33,
  DentistTrayAppear = 34,
  DentistTrayBack = 35,
  DentistPickUpTool = 36,
  DentistPutDownTool = 37,
  DentistRemovingFood = 38,
  DentistBrushTeeth = 39,
  DentistUBrush = 40,
  DentistSpray = 41,
  DentistDentalDrill = 42,
  DentistTeethCrack = 43,
  DentistStepDone = 44,
  Spicy = 45,
  EatFullHappy = 46,
  Blow = 47,
  BrushTeeth = 48,
  Purr = 49,
  Boing = 50,
};

inline constexpr int kSoundTypeCount = 51;
inline constexpr int kMusicTypeCount = 4;

// The name of a value; "?" for a number outside the enumeration.
std::string_view SoundTypeName(SoundType type);
std::string_view MusicTypeName(MusicType type);

// The value of a name; nullopt for a name the game does not know.
std::optional<SoundType> ParseSoundType(std::string_view name);
std::optional<MusicType> ParseMusicType(std::string_view name);
