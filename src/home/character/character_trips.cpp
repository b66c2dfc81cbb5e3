// The home cat's side of carrying: when a press may take it up, what a lift interrupts, the
// landing, and its trips into the bathtub, onto the toilet and into bed, whose places and
// effects the home answers for.
#include "home/character/cat_links.h"
#include "home/character/character.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "shared/cat/cat_surroundings.h"

namespace Home {

using namespace cat_links;

void Character::WalkingToTarget(engine::Vec3 point) {
  if (GameManager::IsAction) return;
  if (state != State::Move && state != State::Thought) return;
  if (state == State::Thought) ShowBubble(false);
  CatBody::WalkingToTarget(point);
}

bool Character::MayPick() const { return !GameManager::IsAction || Step() == GameManager::Tutorial::Pick; }

void Character::BeforeLift() { StatePause(); }

void Character::AfterLift() {
  if (!_onBack) return;
  Callback<> back = std::move(_onBack);
  _onBack = nullptr;
  back();
}

void Character::OnPointerClick(const engine::PointerEventData&) { PointerClick(); }

void Character::PointerClick() {
  if (GameManager::IsAction && state != State::Angry) return;
  if (state != State::Thought && state != State::Angry) return;
  StateGoToRoom();
  StateContinue();
}

void Character::Landed() {
  CatBody::Landed();
  StateContinue();
  if (Step() == GameManager::Tutorial::Pick) PointAgainAfterDrop();
}

bool Character::GoToItem(std::string_view item, float duration) {
  if (item == kTub) return GoToBath(duration);
  if (item == kToilet) return GoToToilet(duration);
  if (item == kBed) return GoToBed(duration);
  return false;
}

bool Character::GoToBath(float duration) {
  engine::Object* tub = Surroundings().Place(kTub);
  if (GameManager::InTutorial() || !tub) return false;
  Surroundings().CatEntering(kTub);
  GameManager::IsAction = true;
  AttachTo(*tub);
  MoveTo(tub->transform().Position(), duration, engine::kDefaultEase);
  Play("lift_to_idle", false, [this] {
    ResetDefaultAnim();
    Surroundings().CatSettled(kTub);
    GameManager::IsAction = false;
  });
  _onBack = engine::WhileAlive(engine::Ref<Character>(*this), [](Character& c) { c.Surroundings().CatLeft(kTub); });
  return true;
}

bool Character::GoToToilet(float duration) {
  engine::Object* toilet = Surroundings().Place(kToilet);
  if (!toilet) return false;
  engine::Object* seat = toilet->Child(1);
  if (!seat) engine::Log::Warning("Character: the toilet has no seat point; the cat sits on the toilet itself");
  if (Step() == GameManager::Tutorial::Pick) {
    Game()->SetTutorialType(GameManager::Tutorial::Toilet);
    HideTutorialHand();
  }
  Surroundings().CatEntering(kToilet);
  GameManager::IsAction = true;
  if (GameManager* gm = Game()) gm->SetIsPee(false);
  MoveTo((seat ? seat : toilet)->transform().Position(), duration, engine::kDefaultEase);
  Play("lift_to_toilet", false, [this] { Play("pooping", false, [this] { FinishToilet(); }); });
  return true;
}

void Character::FinishToilet() {
  if (GameManager* gm = Game()) {
    gm->Addition(StateType::Dirty, kToiletDirty);
    if (gm->Dirty() >= 1.0f) Sound(engine::Random::Range(0, 2) == 0 ? SoundType::HappyCat1 : SoundType::HappyCat2);
  }
  GameManager::IsAction = false;
  BackToParent(true, true);
  ResetDefaultAnim();
  StateContinue();
  if (Step() == GameManager::Tutorial::Toilet) SleepAfterToilet();
}

bool Character::GoToBed(float duration) {
  engine::Object* target = Surroundings().Place(kBed);
  if (!target) return false;
  if (Step() == GameManager::Tutorial::Pick) {
    Game()->SetTutorialType(GameManager::Tutorial::Sleep);
    HideTutorialHand();
  }
  Surroundings().CatEntering(kBed);
  GameManager::IsAction = true;
  if (engine::Object* holder = target->parent()) {
    AttachTo(*holder);
    gameObject().SetSiblingIndex(1);
  }
  MoveTo(target->transform().Position(), duration, engine::kDefaultEase);
  Play("lift_to_idle", false, [this] {
    GameManager::IsAction = false;
    Surroundings().CatSettled(kBed);
    ResetDefaultAnim();
    if (Step() == GameManager::Tutorial::Sleep) PointAtLamp();
  });
  _onBack = engine::WhileAlive(engine::Ref<Character>(*this), [](Character& c) { c.Surroundings().CatLeft(kBed); });
  return true;
}

void Character::UpdateConfigWhenGameLocked() {
  if (!GameManager::IsAction) {
    _timeConfig = kSafetyRelease;
    return;
  }
  if (GameManager::InTutorial() || CurrentAnimation() != IdleAnimationName()) return;
  _timeConfig -= gameObject().world().FrameDelta();
  if (_timeConfig <= 0) GameManager::IsAction = false;
}

}  // namespace Home
