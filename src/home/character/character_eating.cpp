// The cat's meals: what each kind of food does to the needs, the eating animation chosen from
// the needs before it, and the mood after it. The lock is held from the first bite to the end
// of the mood, so a second food cannot be eaten in the middle of the first.
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/tutorial_script.h"
#include "framework/audio/audio_manager.h"
#include "framework/tween_extensions.h"
#include "home/character/character.h"
#include "shared/cat/happy_cat.h"

namespace Home {

namespace {

constexpr float kFullSatiety = 0.95f;
constexpr float kHappyFeeling = 0.5f;
constexpr float kChilliDelay = 2.0f;
constexpr float kFullHappySoundDelay = 0.5f;
constexpr float kGiggleDelay = 0.2f;
constexpr int kTutorialMeal = 100;

}  // namespace

std::string Character::EatingAnimation() {
  const NeedsModel& needs = GameState::Current().Needs();
  if (needs.Fraction(StateType::Satiety) >= kFullSatiety) return "eat_full2";
  return needs.Fraction(StateType::Feeling) >= kHappyFeeling ? "eat_happy" : "eat_sad";
}

void Character::Eating(FoodType type, int ability) {
  const TutorialGate& guide = GameManager::Guide();
  if (guide.Asks(tutorial_action::Feed)) HideTutorialHand();
  // A meal that is to end the step with a level fills the cat whatever was fed.
  if (guide.Ends(tutorial_end::LevelUp)) ability = kTutorialMeal;
  const std::string animation = EatingAnimation();
  GameState& game = GameState::Current();
  AudioManager& audio = AudioManager::Current();
  switch (type) {
    case FoodType::MaxEnergy:
      audio.Play(SoundType::FullStats);
      PlayHappyCat();
      for (StateType t : kAllStateTypes) game.Addition(t, 100);
      break;
    case FoodType::Sleep:
      audio.Play(SoundType::Eat);
      PlayHappyCat();
      game.Addition(StateType::Alertness, 100);
      break;
    case FoodType::Sick:
      audio.Play(SoundType::HealingCat);
      game.Chores().SetIsSick(false);
      break;
    case FoodType::Chilli:
      audio.Play(SoundType::Eat);
      game.Addition(StateType::Satiety, float(ability));
      return EatChilli(animation);
    default:
      audio.Play(SoundType::Eat);
      game.Addition(StateType::Satiety, float(ability));
      break;
  }
  EatDefault(animation);
}

void Character::EatDefault(std::string_view animationName) {
  InputLock::Shared meal = GameManager::IsAction.Share("the cat's meal");
  Play(animationName, false, [this, meal] {
    if (GameManager::Guide().Ends(tutorial_end::Cured)) {
      meal->Release();
      return PlayPickTutorial();
    }
    AfterMeal(meal);
  });
}

void Character::AfterMeal(InputLock::Shared meal) {
  Callback<> done = [this, meal] {
    meal->Release();
    ResetDefaultAnim();
  };
  // Held through the tired mood too, so no second meal starts until this one is over.
  const NeedsModel& needs = GameState::Current().Needs();
  if (needs.Fraction(StateType::Feeling) < kHappyFeeling) return Play("food_tired_idle", false, std::move(done));
  if (needs.Fraction(StateType::Satiety) >= kFullSatiety) {
    TweenExtensions::Float(kFullHappySoundDelay, [] { AudioManager::Current().Play(SoundType::EatFullHappy); });
    return Play("food_happy_idle", false, std::move(done));
  }
  TweenExtensions::Float(kGiggleDelay, [] { AudioManager::Current().Play(SoundType::Giggle); });
  Play("happy", false, std::move(done));
}

void Character::EatChilli(std::string_view animationName) {
  InputLock::Shared meal = GameManager::IsAction.Share("the cat's chilli");
  Play(animationName, false);
  // The flames and their sound come with the "fire" event of the spicy animation. The wait is
  // the cat's: it goes with the cat, and the meal's hold with it.
  TweenExtensions::Float(kChilliDelay, engine::WhileAlive(engine::Ref<Character>(*this), [meal](Character& c) {
                           c.Play("spicy", false, [&c, meal] {
                             meal->Release();
                             c.ResetDefaultAnim();
                           });
                         }))
      .SetTarget(&gameObject());
}

}  // namespace Home
