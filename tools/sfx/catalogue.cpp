/*
 * Holds the two fixed tables that drive the synthesiser: one row per sound effect and one per
 * music loop, each pairing a name with the function that renders it. The main program walks both
 * in row order, seeds a fresh generator from the row's name, calls the function, then writes the
 * result to a file of that name. Renaming a row therefore changes its random seed as well as its
 * file, while moving one only reorders the JSON list.
 */
#include <array>

#include "recipes.h"

namespace sfx {

// The third column picks the finishing: true subtracts only the mean, so the recipe must already
// join end to start, while false filters out DC and fades the edges. Durations are rounded to
// milliseconds for the list, so 0.15f comes out as 0.15.
std::span<const SoundRecipe> SoundRecipes() {
  // Voices get 0.3 s and longer pieces more, so a quick double request never stacks them.
  static const std::array<SoundRecipe, 51> kSounds = {{
      {"Shower", 0.1f, true, MakeShower},
      {"LampSwitch", 0.1f, false, MakeLampSwitch},
      {"Eat", 0.3f, false, MakeEat},
      {"AngryCat", 0.5f, false, MakeAngryCat},
      {"Button", 0.1f, false, MakeButton},
      {"PoopMouth", 0.3f, false, MakePoopMouth},
      {"PoopEnd", 0.3f, false, MakePoopEnd},
      {"CatShower", 0.5f, false, MakeCatShower},
      {"FaucetOff", 0.2f, false, MakeFaucetOff},
      {"FaucetOn", 0.2f, false, MakeFaucetOn},
      {"FridgeClose", 0.2f, false, MakeFridgeClose},
      {"FridgeOpen", 0.2f, false, MakeFridgeOpen},
      {"FullStats", 0.5f, false, MakeFullStats},
      {"HappyCat1", 0.3f, false, MakeHappyCat1},
      {"HappyCat2", 0.3f, false, MakeHappyCat2},
      {"ToiletFlush", 1.0f, false, MakeToiletFlush},
      {"HappyGreeting", 0.3f, false, MakeHappyGreeting},
      {"HealingCat", 0.5f, false, MakeHealingCat},
      {"LevelUp", 1.0f, false, MakeLevelUp},
      {"PickUpHappyCat", 0.3f, false, MakePickUpHappyCat},
      {"PutDownCat", 0.2f, false, MakePutDownCat},
      {"SadGreeting", 0.3f, false, MakeSadGreeting},
      {"SinkLoop", 0.1f, true, MakeSinkLoop},
      {"Touch", 0.1f, false, MakeTouch},
      {"Yawn", 0.5f, false, MakeYawn},
      {"Soap", 0.15f, false, MakeSoap},
      {"CollectCoin", 0.1f, false, MakeCollectCoin},
      {"PlayGame", 0.3f, false, MakePlayGame},
      {"JumpingJump", 0.1f, false, MakeJumpingJump},
      {"JumpingFall", 0.3f, false, MakeJumpingFall},
      {"JumpingHighScore", 1.0f, false, MakeJumpingHighScore},
      {"JumpingCollectTime", 0.1f, false, MakeJumpingCollectTime},
      {"Giggle", 0.3f, false, MakeGiggle},
      {"Sleep", 0.1f, true, MakeSleep},
      {"DentistTrayAppear", 0.2f, false, MakeDentistTrayAppear},
      {"DentistTrayBack", 0.2f, false, MakeDentistTrayBack},
      {"DentistPickUpTool", 0.1f, false, MakeDentistPickUpTool},
      {"DentistPutDownTool", 0.1f, false, MakeDentistPutDownTool},
      {"DentistRemovingFood", 0.1f, false, MakeDentistRemovingFood},
      {"DentistBrushTeeth", 0.1f, true, MakeDentistBrushTeeth},
      {"DentistUBrush", 0.1f, true, MakeDentistUBrush},
      {"DentistSpray", 0.1f, true, MakeDentistSpray},
      {"DentistDentalDrill", 0.1f, true, MakeDentistDentalDrill},
      {"DentistTeethCrack", 0.2f, false, MakeDentistTeethCrack},
      {"DentistStepDone", 0.3f, false, MakeDentistStepDone},
      {"Spicy", 0.5f, false, MakeSpicy},
      {"EatFullHappy", 0.3f, false, MakeEatFullHappy},
      {"Blow", 0.3f, false, MakeBlow},
      {"BrushTeeth", 0.1f, true, MakeBrushTeeth},
      {"Purr", 0.8f, false, MakePurr},
      {"Boing", 0.2f, false, MakeBoing},
  }};
  // The span owns nothing; it stays valid after the return because the array is static.
  return kSounds;
}

std::span<const MusicRecipe> MusicRecipes() {
  // Keep the size equal to the row count: too many rows fail to compile, but too few leave a null
  // name and a null function pointer that the main loop would call.
  static const std::array<MusicRecipe, 4> kMusic = {{
      {"Home", MakeMusicHome},
      {"Jumping", MakeMusicJumping},
      {"Town", MakeMusicTown},
      {"Hospital", MakeMusicHospital},
  }};
  return kMusic;
}

}  // namespace sfx
