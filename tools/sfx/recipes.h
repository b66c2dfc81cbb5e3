#pragma once
// Every sound the game names, in the order of its sound list, and the four music loops.
#include <span>

#include "dsp.h"

namespace sfx {

struct SoundRecipe {
  const char* name;   // the game's name for the sound, also the file name
  float duration;     // how long the game blocks the same sound from restarting, seconds
  bool loop;          // written as a seamless loop
  Buffer (*make)(Rng&);
};

struct MusicRecipe {
  const char* name;
  Buffer (*make)(Rng&);
};

std::span<const SoundRecipe> SoundRecipes();
std::span<const MusicRecipe> MusicRecipes();

// The cat's voice and body.
Buffer MakeHappyGreeting(Rng& rng);
Buffer MakeSadGreeting(Rng& rng);
Buffer MakeHappyCat1(Rng& rng);
Buffer MakeHappyCat2(Rng& rng);
Buffer MakePickUpHappyCat(Rng& rng);
Buffer MakePutDownCat(Rng& rng);
Buffer MakeAngryCat(Rng& rng);
Buffer MakeHealingCat(Rng& rng);
Buffer MakeYawn(Rng& rng);
Buffer MakeGiggle(Rng& rng);
Buffer MakePurr(Rng& rng);
Buffer MakeEatFullHappy(Rng& rng);
Buffer MakeSpicy(Rng& rng);
Buffer MakePoopMouth(Rng& rng);
Buffer MakePoopEnd(Rng& rng);
Buffer MakeEat(Rng& rng);
Buffer MakeSleep(Rng& rng);
Buffer MakeBlow(Rng& rng);

// The house: water, fridge, toilet, lamp, soap, brushing.
Buffer MakeShower(Rng& rng);
Buffer MakeSinkLoop(Rng& rng);
Buffer MakeCatShower(Rng& rng);
Buffer MakeFaucetOn(Rng& rng);
Buffer MakeFaucetOff(Rng& rng);
Buffer MakeFridgeOpen(Rng& rng);
Buffer MakeFridgeClose(Rng& rng);
Buffer MakeToiletFlush(Rng& rng);
Buffer MakeLampSwitch(Rng& rng);
Buffer MakeSoap(Rng& rng);
Buffer MakeBrushTeeth(Rng& rng);

// Interface, rewards and the jumping game.
Buffer MakeButton(Rng& rng);
Buffer MakeTouch(Rng& rng);
Buffer MakeBoing(Rng& rng);
Buffer MakeCollectCoin(Rng& rng);
Buffer MakeLevelUp(Rng& rng);
Buffer MakeFullStats(Rng& rng);
Buffer MakePlayGame(Rng& rng);
Buffer MakeJumpingJump(Rng& rng);
Buffer MakeJumpingFall(Rng& rng);
Buffer MakeJumpingHighScore(Rng& rng);
Buffer MakeJumpingCollectTime(Rng& rng);

// The dentist.
Buffer MakeDentistTrayAppear(Rng& rng);
Buffer MakeDentistTrayBack(Rng& rng);
Buffer MakeDentistPickUpTool(Rng& rng);
Buffer MakeDentistPutDownTool(Rng& rng);
Buffer MakeDentistRemovingFood(Rng& rng);
Buffer MakeDentistBrushTeeth(Rng& rng);
Buffer MakeDentistUBrush(Rng& rng);
Buffer MakeDentistSpray(Rng& rng);
Buffer MakeDentistDentalDrill(Rng& rng);
Buffer MakeDentistTeethCrack(Rng& rng);
Buffer MakeDentistStepDone(Rng& rng);

// Music.
Buffer MakeMusicHome(Rng& rng);
Buffer MakeMusicJumping(Rng& rng);
Buffer MakeMusicTown(Rng& rng);
Buffer MakeMusicHospital(Rng& rng);

}  // namespace sfx
