/*
 * Runs the overlay that leads the player from room to room. Show picks the next button and puts
 * the hidden hand on it, ShowBg fades the dimming in and reveals both, and the tap's handler
 * clears them and switches the room; the first three handlers then ask Point for the next gesture.
 * A handler refuses taps during the fade or when the guide does not ask for its room. The fade,
 * the hand and the money bar have separate tween handles, each killed before a new tween starts.
 */
#include "home/tutorial/tutorial.h"

#include <string>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/game_utils.h"
#include "core/tutorial_script.h"
#include "framework/object_tweens.h"
#include "framework/widgets/button_scale_animation.h"
#include "home/character/character.h"
#include "home/home_dump.h"
#include "home/home_manager.h"
#include "home/tutorial/tutorial_points.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "platform/scene/world.h"
#include "services/analytics/analytics_manager.h"

namespace Home {

namespace {

void SetActive(const engine::Ref<engine::Object>& ref, bool active) {
  if (engine::Object* o = ref.Get()) o->SetActive(active);
}

void SetAlpha(engine::Image& image, float alpha) { image.color.a = alpha; }

Character* Cat() {
  HomeManager* home = HomeManager::Instance;
  return home ? home->Character() : nullptr;
}

void SetStep(GameManager::Tutorial step) { GameManager::Current().SetTutorialType(step); }

void SwitchRoom(RoomType room) {
  if (HomeManager* home = HomeManager::Instance) home->SwitchRoom(room);
}

}  // namespace

void Tutorial::Fields(engine::FieldVisitor& v) {
  v.Field("canvas", canvas);
  v.Field("bg", bg);
  v.Field("btnKitchen", btnKitchen);
  v.Field("btnBathroom", btnBathroom);
  v.Field("btnBedRoom", btnBedRoom);
  v.Field("btnLivingRoom", btnLivingRoom);
  v.Field("hand", hand);
  v.Field("top", top);
  v.Field("coinTarget", coinTarget);
  v.Field("coinText", coinText);
  v.Field("gemText", gemText);
}

void Tutorial::Awake() {
  // The overlay is made at boot and guides the player through the home loaded after it.
  gameObject().world().MarkPersistent(gameObject());
  WriteMoney();
  if (engine::Object* t = top.Get()) {
    // The authored place is the shown one, and the hidden place mirrors its y. A bar placed at y
    // -40 is parked at y 40, and SlideTop moves between the two.
    _topShown = t->transform().AnchoredPosition();
    t->transform().SetAnchoredPosition({_topShown.x, -_topShown.y});
    t->SetActive(false);
  }
  SetActive(hand, false);
  SetActive(btnKitchen, false);
  SetActive(btnBathroom, false);
  SetActive(btnBedRoom, false);
  SetActive(btnLivingRoom, false);
  if (engine::Image* b = bg.Get()) b->gameObject().SetActive(false);
  HookButton(btnKitchen, &Tutorial::ButtonKitchen);
  HookButton(btnBathroom, &Tutorial::ButtonBath);
  HookButton(btnBedRoom, &Tutorial::ButtonBed);
  HookButton(btnLivingRoom, &Tutorial::ButtonLiving);
}

void Tutorial::HookButton(const engine::Ref<engine::Object>& btn, void (Tutorial::*press)()) {
  // A missing object and a missing ButtonScaleAnimation end the same way: a warning and no
  // handler, so that button's step cannot be passed by tapping it.
  engine::Object* o = btn.Get();
  ButtonScaleAnimation* button = o ? o->GetComponent<ButtonScaleAnimation>() : nullptr;
  if (!button) {
    engine::Log::Warning("Tutorial: a highlighted room button cannot be pressed (no ButtonScaleAnimation)");
    return;
  }
  _clicks.push_back(button->OnClick().Listen(engine::WhileAlive(engine::Ref<Tutorial>(*this), [press](Tutorial& t) { (t.*press)(); })));
}

void Tutorial::Start() {}

void Tutorial::OnDestroy() {
  _tween.Kill();
  _fade.Kill();
  _topTween.Kill();
  // The callback is moved out and the member cleared before the call, so a listener registered
  // from inside it is not wiped afterwards.
  Callback<> done = std::move(_onDestroy);
  _onDestroy = nullptr;
  Invoke(done);
}

void Tutorial::WriteMoney() {
  _coins.Show(-1);
  _gems.Show(-1);
}

void Tutorial::Show() {
  const engine::Ref<engine::Object>* buttons[] = {&btnKitchen, &btnBathroom, &btnBedRoom, &btnLivingRoom};
  // The step advances before anything is checked, so a missing button is passed over by the next
  // call. The first call takes index 0, the kitchen; the fifth gets index 4 and does nothing.
  int index = _step++;
  if (index < 0 || index >= 4) return;
  engine::Object* btn = buttons[index]->Get();
  if (!btn) {
    engine::Log::Warning("Tutorial: a highlighted room button is missing; the step waits without it");
    return;
  }
  HideHand();
  if (engine::Object* h = hand.Get()) {
    engine::Vec3 p = btn->transform().Position();
    h->transform().SetPosition({p.x, p.y, 0});
  }
  ShowBg(*btn);
}

// Taps are refused from here until reveal clears _isFading. With a picture that takes the 0.3 s
// delay plus the 0.3 s fade, about 0.6 s; without one reveal runs at once, so the step still goes
// on.
void Tutorial::ShowBg(engine::Object& btn) {
  _isFading = true;
  _fade.Kill();
  engine::Image* image = bg.Get();
  engine::Ref<Tutorial> self(*this);
  engine::Ref<engine::Object> button(btn);
  auto reveal = engine::WhileAlive(self, [button](Tutorial& t) {
    SetActive(t.hand, true);
    SetActive(button, true);
    t._isFading = false;
  });
  if (!image) {
    reveal();
    return;
  }
  image->gameObject().SetActive(true);
  // Cleared before the delay starts, or the dimming would show at its old alpha until the fade
  // begins.
  SetAlpha(*image, 0);
  _fade = TweenImageAlpha(*image, kDimAlpha, kFadeTime, engine::kDefaultEase)
              .SetDelay(kFadeDelay)
              .OnComplete(std::move(reveal));
}

void Tutorial::HideBg(engine::Object* btn) {
  // A killed fade cannot be relied on to run reveal, so the flag is cleared by hand; left set, it
  // would make the room handlers refuse taps.
  _fade.Kill();
  _isFading = false;
  if (btn) btn->SetActive(false);
  if (engine::Image* b = bg.Get()) b->gameObject().SetActive(false);
}

// The still overload runs first: it kills the old loop and puts the hand at origin, where the new
// tween starts. The time comes from the distance, so a path of 10 units takes 2 s at kHandSpeed 5.
void Tutorial::ShowHand(engine::Vec2 origin, engine::Vec2 target) {
  ShowHand(origin);
  engine::Object* h = hand.Get();
  float duration = (target - origin).Length() / kHandSpeed;
  // A hand with nowhere to go stands still rather than loop an empty move.
  if (!h || duration <= 0) return;
  _tween = TweenPosition(*h, target, duration, engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
}

void Tutorial::ShowHand(engine::Vec2 position) {
  _tween.Kill();
  _tween.Reset();
  engine::Object* h = hand.Get();
  if (!h) return;
  h->transform().SetPosition({position.x, position.y, 0});
  h->SetActive(true);
}

// The hand stays as it was when the row, its hand or a needed point is missing; a moving hand
// without its end is not shown as a still one. The offset shifts both ends alike, so the path
// keeps its length.
void Tutorial::Point(std::string_view action) {
  HomeManager* home = HomeManager::Instance;
  const std::string_view room = home ? RoomName(home->CurrentRoomType()) : std::string_view();
  const TutorialGate::Row* row = GameManager::Guide().RowFor(action, room);
  if (!row || !row->hand) return;
  const TutorialGate::Hand& h = *row->hand;
  std::optional<engine::Vec2> from = TutorialPoint(h.from);
  if (!from) return;
  if (!h.Moving()) return ShowHand(*from + h.offset);
  std::optional<engine::Vec2> to = TutorialPoint(h.to);
  if (to) ShowHand(*from + h.offset, *to + h.offset);
}

void Tutorial::HideHand() {
  _tween.Kill();
  _tween.Reset();
  SetActive(hand, false);
}

bool Tutorial::IsHandShown() const {
  engine::Object* h = hand.Get();
  return h && h->activeSelf();
}

engine::Vec2 Tutorial::HandPosition() const {
  engine::Object* h = hand.Get();
  return h ? h->transform().Position().xy() : engine::Vec2{};
}

bool Tutorial::IsBgShown() const {
  engine::Image* b = bg.Get();
  return b && b->gameObject().activeSelf();
}

bool Tutorial::IsMoneyShown() const {
  engine::Object* t = top.Get();
  return t && t->activeSelf();
}

std::string Tutorial::ShownButton() const {
  auto shown = [](const engine::Ref<engine::Object>& ref) {
    engine::Object* o = ref.Get();
    return o && o->activeSelf();
  };
  if (shown(btnKitchen)) return "kitchen";
  if (shown(btnBathroom)) return "bath";
  if (shown(btnBedRoom)) return "bed";
  if (shown(btnLivingRoom)) return "living";
  return "";
}

void Tutorial::SlideTop(bool in) {
  engine::Object* t = top.Get();
  if (!t) return;
  t->SetActive(true);
  // Killed so that two slides do not move the bar at once; a slide out left running could also
  // hide the bar after it has come back.
  _topTween.Kill();
  engine::Ref<engine::Object> bar(*t);
  engine::Vec2 to = in ? _topShown : engine::Vec2{_topShown.x, -_topShown.y};
  _topTween = TweenAnchoredPosition(*t, to, kMoneySlide, engine::kDefaultEase);
  if (!in) _topTween.OnComplete([bar] {
    if (engine::Object* o = bar.Get()) o->SetActive(false);
  });
}

void Tutorial::ShowMoney() { SlideTop(true); }

void Tutorial::CollectCoin(int value) {
  int balance = GameState::Current().Wallet().Balance(LockedType::Coin);
  Callback<> end = engine::WhileAlive(engine::Ref<Tutorial>(*this), [](Tutorial& t) { t.SlideTop(false); });
  _coins.CountUp(balance, value, {0, 0}, coinTarget.Get(), kCoinIcons, CoinCounter::EffectFlight(), std::move(end));
}

void Tutorial::ButtonKitchen() {
  if (_isFading || !GameManager::Guide().Asks(tutorial_action::RoomKitchen)) return;
  HideHand();
  GameManager::HoldLockForTutorial();
  // The room is switched before Point, which looks its row up by the current room. Unlike the bath
  // and bed handlers, this one sets no step.
  SwitchRoom(RoomType::Kitchen);
  Point(tutorial_action::Fridge);
  HideBg(btnKitchen.Get());
}

void Tutorial::ButtonBath() {
  if (_isFading || !GameManager::Guide().Asks(tutorial_action::RoomBathroom)) return;
  HideHand();
  SetStep(GameManager::Tutorial::Sick);
  GameManager::HoldLockForTutorial();
  SwitchRoom(RoomType::Bathroom);
  HideBg(btnBathroom.Get());
  Point(tutorial_action::MedicineBox);
}

void Tutorial::ButtonBed() {
  if (_isFading || !GameManager::Guide().Asks(tutorial_action::RoomBedroom)) return;
  HideHand();
  SetStep(GameManager::Tutorial::Pick);
  GameManager::HoldLockForTutorial();
  SwitchRoom(RoomType::Bedroom);
  Point(tutorial_action::Carry);
  HideBg(btnBedRoom.Get());
}

void Tutorial::ButtonLiving() {
  if (_isFading || !GameManager::Guide().Asks(tutorial_action::RoomLiving)) return;
  // The progress flag and the running tutorial are both ended before the room switch and the cat's
  // resume. Finish comes last because it destroys the overlay that the lines before it still use.
  GameState::Current().Progress().SetIsTutorial(false);
  GameManager::Current().EndTutorial();
  HideHand();
  SwitchRoom(RoomType::Living);
  if (Character* cat = Cat()) cat->StateContinue();
  HideBg(btnLivingRoom.Get());
  Finish();
}

void Tutorial::Dismiss() { gameObject().world().Destroy(gameObject()); }

void Tutorial::Finish() {
  AnalyticsManager::Current().LogEventWithString("Tut_" + GameUtils::Version() + "_Completed");
  Dismiss();
}

}  // namespace Home
