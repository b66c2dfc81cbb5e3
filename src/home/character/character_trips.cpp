// The home cat's side of carrying: when a press may take it up, what a lift interrupts, the
// landing, and its trips into the bathtub, onto the toilet and into bed, whose places and
// effects the home answers for.
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/tutorial_script.h"
#include "framework/audio/audio_manager.h"
#include "home/character/character.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "shared/cat/cat_surroundings.h"
#include "shared/cat/happy_cat.h"

namespace Home {

// A walk starts only from State::Move or State::Thought, and a thought's bubble is closed first so
// that it does not travel with the cat.
void Character::WalkingToTarget(engine::Vec3 point) {
  if (GameManager::IsAction) return;
  if (state != State::Move && state != State::Thought) return;
  if (state == State::Thought) ShowBubble(false);
  CatBody::WalkingToTarget(point);
}

// The tutorial holds the lock while it waits for the cat to be carried, so that one step has to
// let the press through.
bool Character::MayPick() const { return !GameManager::IsAction || GameManager::Guide().Asks(tutorial_action::Carry); }

// The cycle paused here is resumed by Landed, or by FinishToilet after a toilet visit.
void Character::BeforeLift() { StatePause(); }

// Tells the place the cat was in that it has left. The callback is moved out and cleared before it
// runs, so it runs once per visit and a new one set meanwhile is not lost.
void Character::AfterLift() {
  if (!_onBack) return;
  Callback<> back = std::move(_onBack);
  _onBack = nullptr;
  back();
}

void Character::OnPointerClick(const engine::PointerEventData&) { PointerClick(); }

// The lock stops a tap on a thought but not one on a refusal. The room is asked for first, while
// _animName still names what was tapped.
void Character::PointerClick() {
  if (GameManager::IsAction && state != State::Angry) return;
  if (state != State::Thought && state != State::Angry) return;
  StateGoToRoom();
  StateContinue();
}

void Character::Landed() {
  CatBody::Landed();
  StateContinue();
  if (GameManager::Guide().Asks(tutorial_action::Carry)) PointAgainAfterDrop();
}

// False means the trip did not start: each of the three refuses before it has moved the cat or
// taken the lock.
bool Character::GoToItem(std::string_view item, float duration) {
  if (item == kTub) return GoToBath(duration);
  if (item == kToilet) return GoToToilet(duration);
  if (item == kBed) return GoToBed(duration);
  return false;
}

// The lock is held while the cat gets in, and CatSettled puts the bathroom in its bath state
// before the release, so input returns to a bath that is ready.
bool Character::GoToBath(float duration) {
  engine::Object* tub = Surroundings().Place(kTub);
  if (!GameManager::Guide().Allows(tutorial_action::TubDrop) || !tub) return false;
  Surroundings().CatEntering(kTub);
  InputLock::Shared getIn = GameManager::IsAction.Share("the cat getting into the bath");
  AttachTo(*tub);
  MoveTo(tub->transform().Position(), duration, engine::kDefaultEase);
  Play("lift_to_idle", false, [this, getIn] {
    ResetDefaultAnim();
    Surroundings().CatSettled(kTub);
    getIn->Release();
  });
  // Run by AfterLift when the cat is taken out again; it turns off the pools.
  _onBack = engine::WhileAlive(engine::Ref<Character>(*this), [](Character& c) { c.Surroundings().CatLeft(kTub); });
  return true;
}

bool Character::GoToToilet(float duration) {
  engine::Object* toilet = Surroundings().Place(kToilet);
  if (!toilet) return false;
  // The second child marks the seat; without it the cat goes to the toilet's own position.
  engine::Object* seat = toilet->Child(1);
  if (!seat) engine::Log::Warning("Character: the toilet has no seat point; the cat sits on the toilet itself");
  GameManager& gm = GameManager::Current();
  if (gm.Guide().Ends(tutorial_end::OnToilet)) {
    gm.SetTutorialType(GameManager::Tutorial::Toilet);
    HideTutorialHand();
  }
  Surroundings().CatEntering(kToilet);
  InputLock::Shared visit = GameManager::IsAction.Share("the cat's toilet visit");
  GameState::Current().Chores().SetIsPee(false);
  MoveTo((seat ? seat : toilet)->transform().Position(), duration, engine::kDefaultEase);
  // Both callbacks share one hold, so the lock lasts through the two animations until FinishToilet
  // releases it.
  Play("lift_to_toilet", false, [this, visit] { Play("pooping", false, [this, visit] { FinishToilet(*visit); }); });
  return true;
}

// Ends the visit by itself, which is why GoToToilet sets no _onBack. A high Dirty means a clean
// cat, so the happy cat plays only when the bar is full.
void Character::FinishToilet(InputLock::Hold& visit) {
  GameState& game = GameState::Current();
  game.Addition(StateType::Dirty, kToiletDirty);
  if (game.Needs().Fraction(StateType::Dirty) >= 1.0f)
    PlayHappyCat();
  visit.Release();
  BackToParent(true, true);
  ResetDefaultAnim();
  StateContinue();
  // Comes last because it pauses the cycle and takes the tutorial's lock; the release and
  // StateContinue above would undo that if they ran later.
  if (GameManager::Guide().Ends(tutorial_end::Flushed)) SleepAfterToilet();
}

bool Character::GoToBed(float duration) {
  engine::Object* target = Surroundings().Place(kBed);
  if (!target) return false;
  GameManager& gm = GameManager::Current();
  if (gm.Guide().Ends(tutorial_end::InBed)) {
    gm.SetTutorialType(GameManager::Tutorial::Sleep);
    HideTutorialHand();
  }
  Surroundings().CatEntering(kBed);
  InputLock::Shared lieDown = GameManager::IsAction.Share("the cat lying down in bed");
  // The cat becomes the second child of the bed target's parent; a target without a parent leaves
  // it where it is attached.
  if (engine::Object* holder = target->parent()) {
    AttachTo(*holder);
    gameObject().SetSiblingIndex(1);
  }
  MoveTo(target->transform().Position(), duration, engine::kDefaultEase);
  Play("lift_to_idle", false, [this, lieDown] {
    lieDown->Release();
    Surroundings().CatSettled(kBed);
    ResetDefaultAnim();
    // Must follow the release and the reset: PointAtLamp plays its own looping "idle_tired" and
    // holds the lock again.
    if (GameManager::Guide().Asks(tutorial_action::Lamp)) PointAtLamp();
  });
  _onBack = engine::WhileAlive(engine::Ref<Character>(*this), [](Character& c) { c.Surroundings().CatLeft(kBed); });
  return true;
}

// A countdown that runs only while the lock is held outside the tutorial and the cat plays its
// idle; anything else sets it back to kStuckLock.
void Character::UpdateConfigWhenGameLocked() {
  if (!GameManager::IsAction || GameManager::InTutorial() || CurrentAnimation() != IdleAnimationName()) {
    _timeConfig = kStuckLock;
    return;
  }
  // A hold ends with its action; one still there after seconds of plain idling was forgotten.
  if (_timeConfig <= 0) return;
  _timeConfig -= gameObject().world().FrameDelta();
  // Reported once, on the frame that crosses zero; the count then stays there until a reset.
  if (_timeConfig <= 0) GameManager::IsAction.ReportStuck("Character");
}

}  // namespace Home
