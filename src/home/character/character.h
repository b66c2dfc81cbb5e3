#pragma once
// The cat of the home, its brain on the shared body: it idles in the mood its needs give it,
// now and then thinks of a need (a bubble), walks where the floor is pressed while it is free,
// climbs into the bathtub, onto the toilet or into bed when it is dropped on them or sent
// there, eats, reacts, and plays its part in the first-run tutorial. The rooms it meets it
// reaches through its home, the surroundings the home manager gives it.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/food.h"
#include "framework/callback.h"
#include "framework/input_lock.h"
#include "home/character/bubble.h"
#include "platform/base/json.h"
#include "platform/tween/tween_handle.h"
#include "shared/cat/cat_body.h"

namespace Home {

class HomeManager;

class Character : public CatBody, public engine::IPointerClickHandler {
 public:
  enum class State : std::int32_t { None = 0, Thought = 1, Move = 2, Angry = 3 };
  enum class AngryState : std::int32_t { Sick = 0, Toilet = 1, Sleep = 2 };
  static std::string_view StateName(State s);

  static constexpr float kStuckLock = 5;  // seconds of plain idling under the lock that tell of a forgotten hold
  static constexpr float kToiletDirty = 20;
  // The places the cat goes into, by the names of their drop shapes.
  static constexpr std::string_view kTub = "bontam";
  static constexpr std::string_view kToilet = "toilet";
  static constexpr std::string_view kBed = "Bed";

  // Editor fields, besides the body's.
  State state = State::None;
  engine::Ref<engine::Object> starFx;
  engine::Ref<Bubble> bubble;
  engine::Ref<engine::Object> fxChilli;
  engine::Ref<engine::Object> heartFx;

  void Fields(engine::FieldVisitor& v) override;

  // The home the cat lives in; it answers as the cat's surroundings too.
  void SetHome(HomeManager& home);

  // Rooms.
  void GoToRoom(engine::Object* parent, bool backToOrigin, bool isSkin);

  // The thought cycle.
  void StatePause();
  void StateContinue();

  // Idle animation.
  std::string IdleAnimationName() const override;
  void ResetDefaultAnim() override;

  // Clothes for the bath.
  void SetSkinInBath();

  // Walking and carrying.
  void WalkingToTarget(engine::Vec3 point) override;
  bool IsWalking() const override { return state == State::Move; }
  void OnPointerClick(const engine::PointerEventData& e) override;
  void PointerClick();
  bool GoToItem(std::string_view item, float duration) override;
  // Reports the input lock held while the cat plainly idles for kStuckLock seconds outside the
  // tutorial: a hold that outlived its action.
  void UpdateConfigWhenGameLocked();

  // Short reactions.
  void Giggle();
  void Relax();
  void Mouth(bool open);
  void Taste(bool active);
  // Eating.
  void Eating(FoodType type, int ability);
  void EatDefault(std::string_view animationName);
  void EatChilli(std::string_view animationName);
  void Sleeping(bool isSleeping);
  void ActiveStarFx();
  // A caress: a purr, a heart burst and the content animation, for the idle cat with no bubble
  // while nothing holds the lock; no need or saved value changes. True when it answered.
  bool Caress();

  // Thoughts and refusals.
  void Angry(AngryState angryState, bool isContinue);
  void StateGoToRoom();

  // The animation events of the cat's skeleton.
  void OnAnimationEvent(std::string_view name) override;

  // Replaces the greeting when loading ends (the tutorial's own greeting).
  void SetStart(Callback<> start) { _start = std::move(start); }
  void SetOnBack(Callback<> onBack) { _onBack = std::move(onBack); }

  // The tutorial.
  void PlayEatTutorial();
  void PlayBathRoomTutorial();
  void PlayPickTutorial();
  void PlaySleepTutorial();
  // The saved mark asks for the tutorial.
  static bool IsTutorialPending();
  // Ends a tutorial that cannot run (its overlay never came, its script is unreadable), as if it
  // had been finished; `why` is logged.
  void AbandonTutorial(std::string_view why);

  // Reads for the dump and tests.
  const std::string& AnimName() const { return _animName; }
  float TimeLeft() const { return _time; }
  engine::Json DumpCat() const;

 protected:
  void LoadData() override;
  void EndLoading() override;
  void UpdateBrain(float dt) override;
  bool MayPick() const override;
  void Tapped() override;
  void BeforeLift() override;
  void AfterLift() override;
  void Landed() override;
  void Arrived() override;
  void RedrawDirt() override;
  void MarksScrubbed() override;
  std::string WalkAnimation() const override;
  void StartWalking() override { state = State::Move; }

 private:
  // The tutorial's hooks in the cat's own steps (the drop, the toilet and the bed).
  void HideTutorialHand();
  void PointAgainAfterDrop();
  void SleepAfterToilet();
  void PointAtLamp();
  // The hand from over the cat to the place the tutorial asks it to be carried to.
  void PointFromCatToItem();
  HomeManager* Manager() const;
  void NeedCheck();
  bool MayCaress() const;
  void BurstHearts();
  void ShowThought(std::string_view animation, Bubble::BubbleType icon);
  void EndThought();
  void Sleepy();
  bool GoToBath(float duration);
  bool GoToToilet(float duration);
  bool GoToBed(float duration);
  void FinishToilet(InputLock::Hold& visit);
  void ShowBubble(bool visible);
  // The eating animation the needs before a meal ask for.
  static std::string EatingAnimation();
  // After a meal: the mood the needs now give, then the idle; `meal` is held until it ends.
  void AfterMeal(InputLock::Shared meal);

  engine::Ref<HomeManager> _home;
  float _time = 0;
  Callback<> _complete;
  Callback<> _start;
  Callback<> _onBack;
  std::string _animName;
  float _timeConfig = kStuckLock;
  engine::TweenHandle _heartTween;
  engine::TweenHandle _heartHide;
};

}  // namespace Home
