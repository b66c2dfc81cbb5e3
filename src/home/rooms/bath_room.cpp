/*
 * Handles the bathroom apart from washing and brushing: it sends the cat to the toilet or tub,
 * opens the medicine box and shows the hand-washing view. Taps are refused while
 * GameManager::IsAction is set, except for the tutorial's medicine step. `_activeFoodTable` and
 * `_isSink` record what is open, and the sink and the cat's trips close an open box first.
 * LateUpdate keeps the drawing order right as the cat comes and goes, and OnDisable undoes
 * whatever was left open or held.
 */
#include "home/rooms/bath_room.h"

#include "core/game_manager.h"
#include "core/game_utils.h"
#include "core/tutorial_script.h"
#include "framework/audio/audio_manager.h"
#include "framework/widgets/button_scale_animation.h"
#include "home/character/character.h"
#include "home/home_ads.h"
#include "home/info.h"
#include "home/rooms/food_table.h"
#include "home/rooms/room_links.h"
#include "home/rooms/sprite_size.h"
#include "home/tutorial/tutorial.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "shared/fx_bumble.h"
#include "services/analytics/analytics_manager.h"
#include "shared/fx_bumble_fly.h"

namespace Home {

namespace {

// Slides the home's display in or out; true when it had to move.
bool SlideDisplay(bool shown) {
  Info* info = room_links::Display();
  // The same Play call serves both directions, so the current side is compared first: `shown` true
  // goes on only while IsHide is true, `shown` false only while it is false.
  if (!info || info->IsHide != shown) return false;
  info->Play();
  return true;
}

}  // namespace

std::string_view BathRoom::StateName(State s) { return s == State::Bath ? "Bath" : "None"; }

void BathRoom::Fields(engine::FieldVisitor& v) {
  v.Field("toilet", toilet);
  v.Field("bathtub", bathtub);
  v.Field("iconSoap", iconSoap);
  v.Field("iconSoapNormal", iconSoapNormal);
  v.Field("iconSoapDrag", iconSoapDrag);
  v.Field("medicalBox", medicalBox);
  v.Field("medicalBoxClose", medicalBoxClose);
  v.Field("medicalBoxOpen", medicalBoxOpen);
  v.Field("notiClose", notiClose);
  v.Field("notiOpen", notiOpen);
  v.Field("characterMask", characterMask);
  v.Field("teethMask", teethMask);
  v.Field("particle", particle);
  v.Field("bubbleTemplate", bubbleTemplate);
  v.Field("bumbles", bumbles);
  v.Field("poolRect", poolRect);
  v.Field("teethBefore", teethBefore);
  v.Field("teethAfter", teethAfter);
  v.Field("teethPoint", teethPoint);
  v.Field("teethPoolRect", teethPoolRect);
  v.Field("teethTemplate", teethTemplate);
  v.Field("teethFoamScale", teethFoamScale);
  v.Field("front", front);
  v.Field("tubHit", tubHit);
  v.Field("washHand", washHand);
  v.Field("backSink", backSink);
}

void BathRoom::Awake() {
  if (engine::Image* soap = iconSoap.Get()) {
    // ReleaseSoap puts the soap back at this local x and y. The world position seeds `_position`;
    // pointer moves change only its x and y, so its z stays the depth the brush is placed at.
    _originSoap = soap->transform().LocalPosition().xy();
    _position = soap->transform().Position();
  }
}

void BathRoom::Start() { HookBackSink(); }

void BathRoom::HookBackSink() {
  // A button set in the editor wins over the search by name.
  if (!backSink) {
    engine::Object* view = washHand.Get();
    engine::Object* found = view ? view->Find("ButtonBack") : nullptr;
    if (found) backSink = engine::Ref<ButtonScaleAnimation>(found->GetComponent<ButtonScaleAnimation>());
  }
  ButtonScaleAnimation* button = backSink.Get();
  if (!button) {
    // A room with no hand-washing view needs no button, so only a view that could not be closed is
    // reported.
    if (washHand) engine::Log::Warning("BathRoom: the hand-washing view has no back button to close it");
    return;
  }
  engine::Ref<BathRoom> self(this);
  _backSink = button->OnClick().Listen(engine::WhileAlive(self, [](BathRoom& b) { b.ButtonBackSink(); }));
}

void BathRoom::LateUpdate() {
  // The control is switched only when it disagrees with the bath: active while bathing, or
  // inactive while not.
  if (engine::Object* tap = tubHit.Get(); tap && tap->activeSelf() == IsBath()) tap->SetActive(!IsBath());
  // The cat comes back as the room's last child; the controls go back above it.
  engine::Object* controls = front.Get();
  Character* cat = room_links::Cat();
  if (!controls || !cat || cat->gameObject().parent() != &gameObject()) return;
  // Children ordered room, controls, cat give 1 against 2, so the controls move to the end; once
  // they stand above the cat, later frames stop here.
  if (controls->SiblingIndex() > cat->gameObject().SiblingIndex()) return;
  controls->SetAsLastSibling();
  // Moving the controls last would put them over an open hand-washing view, so the view has to
  // follow them.
  if (engine::Object* view = washHand.Get(); view && _isSink) view->SetAsLastSibling();
}

void BathRoom::OnDisable() {
  // Leaving the bathroom ends the bath, puts soap and brush back and closes the medicine box
  // without a sound.
  state = State::None;
  ReleaseSoap();
  // ReleaseTeeth would also set the cat going again; here only the brush and its sound are dealt
  // with.
  PutBrushBack();
  _activeFoodTable = false;
  // A rinse still counting is dropped, so Rinse cannot pay out after the room is left.
  _t.Kill();
  if (engine::Object* water = particle.Get()) water->SetActive(false);
  DisableAllPools();
  ActiveMedicalBox(false);
  // Closes at once, without the interstitial. Clearing `_isSink` also makes a pending callback
  // from ButtonBackSink do nothing.
  if (_isSink) CloseSink();
}

engine::Object* BathRoom::Toilet() const { return toilet.Get(); }

engine::Object* BathRoom::Bathtub() const { return bathtub.Get(); }

engine::Vec2 BathRoom::MedicalBoxPosition() const { return room_links::PositionOf(medicalBox, gameObject()); }

// Changes only what is shown; the callers here set `_activeFoodTable` themselves.
void BathRoom::ActiveMedicalBox(bool active) {
  room_links::ShowLid({medicalBox, medicalBoxOpen, medicalBoxClose, notiOpen, notiClose}, active);
}

void BathRoom::DisableFoodTable() { CloseBox(true); }

void BathRoom::DisableItem() { CloseBox(true); }

// Leaves the room-switch controls and the cat alone, so a caller that needs them back must see to
// it, as SendCatTo and ButtonSink do for the controls.
void BathRoom::CloseBox(bool sound) {
  _activeFoodTable = false;
  ActiveMedicalBox(false);
  if (sound) AudioManager::Current().Play(SoundType::FridgeClose);
}

void BathRoom::ShowItem() {
  Character* cat = room_links::Cat();
  FoodTable* table = room_links::Table();
  if (GameManager::IsAction) {
    // Under the lock only the tutorial's medicine step opens the box, and only once.
    if (!GameManager::Guide().Asks(tutorial_action::MedicineBox) || _activeFoodTable) return;
    _activeFoodTable = true;
    ActiveMedicalBox(true);
    AudioManager::Current().Play(SoundType::FridgeOpen);
    if (table) table->ShowItem();
    // The hand shows the drag: from the table's medicine to the cat's mouth.
    if (Tutorial* t = Tutorial::Instance) t->Point(tutorial_action::Feed);
    return;
  }
  if (IsBath()) return;
  // Outside the tutorial one button both opens and closes: the flag flips first and the rest
  // follows its new value.
  _activeFoodTable = !_activeFoodTable;
  ActiveMedicalBox(_activeFoodTable);
  if (_activeFoodTable) {
    AudioManager::Current().Play(SoundType::FridgeOpen);
    if (table) table->ShowItem();
    if (cat) {
      cat->StatePause();
      cat->BackToParent(true, true);
    }
    return;
  }
  AudioManager::Current().Play(SoundType::FridgeClose);
  // FoodTable::ShowItem turned these controls off when the box opened.
  room_links::SetChangeRoomUI(true);
  if (cat) cat->StateContinue();
}

void BathRoom::ButtonToilet() { SendCatTo("toilet", tutorial_action::ToiletButton); }

void BathRoom::ButtonBath() { SendCatTo("bontam", tutorial_action::TubButton); }

void BathRoom::SendCatTo(std::string_view item, std::string_view action) {
  if (GameManager::IsAction || !GameManager::Guide().Allows(action) || IsBath()) return;
  Character* cat = room_links::Cat();
  // Without a cat nothing has changed yet, so an open table stays open.
  if (!cat) return;
  // The cat leaves the table: it closes, and the room-switch controls come back.
  if (_activeFoodTable) {
    CloseBox(true);
    room_links::SetChangeRoomUI(true);
  }
  cat->StatePause();
  cat->GoToItem(item, 0);
}

void BathRoom::ButtonSink() {
  if (GameManager::IsAction || !GameManager::Guide().Allows(tutorial_action::Sink)) return;
  if (state != State::None || _isSink) return;
  engine::Object* view = washHand.Get();
  // Checked before anything is put away, so a scene without the view keeps its brush, box and cat
  // as they were.
  if (!view) {
    engine::Log::Info("BathRoom: the hand-washing view is not in this scene; the sink does nothing");
    return;
  }
  // ReleaseTeeth would let the cat continue, while the sink is about to pause it.
  PutBrushBack();
  if (_activeFoodTable) {
    CloseBox(false);
    room_links::SetChangeRoomUI(true);
  }
  // Remembers whether the sink itself moved the display. If it was already hidden this is false,
  // and CloseSink leaves it hidden.
  _hidDisplay = SlideDisplay(false);
  if (Character* cat = room_links::Cat()) {
    cat->StatePause();
    cat->BackToParent(true, true);
  }
  _isSink = true;
  _leavingSink = false;
  view->SetActive(true);
  // Above the cat, which stands as the room's last child.
  view->SetAsLastSibling();
  ShowRoom(false);
  AnalyticsManager::Current().LogEventWithString("Sink_" + GameUtils::Version() + "_Hand_Washing");
}

void BathRoom::ButtonBackSink() {
  if (GameManager::IsAction || !_isSink || _leavingSink) return;
  // Further presses are ignored until the interstitial's callback has closed the view.
  _leavingSink = true;
  AnalyticsManager::Current().LogEventWithString("Back_" + GameUtils::Version() + "_Hand_Washing");
  engine::Ref<BathRoom> self(this);
  Ads::ShowInterstitial(false, engine::WhileAlive(self, [](BathRoom& b) {
                          // The room may have been disabled while the interstitial was up;
                          // OnDisable has then closed the sink, and the cat must not be resumed
                          // from here.
                          if (!b._isSink) return;
                          b.CloseSink();
                          if (Character* cat = room_links::Cat()) cat->StateContinue();
                        }),
                        0);
}

void BathRoom::ShowRoom(bool shown) {
  // The first child holds the ordinary bathroom.
  engine::Object* contents = gameObject().Child(0);
  // If the view itself is the first child, hiding it here would close what ButtonSink has just
  // opened.
  if (contents && contents != washHand.Get()) contents->SetActive(shown);
  if (engine::Object* controls = front.Get()) controls->SetActive(shown);
}

// Does not resume the cat: the back button's callback does that, while OnDisable leaves it as it
// is.
void BathRoom::CloseSink() {
  _isSink = false;
  _leavingSink = false;
  if (engine::Object* view = washHand.Get()) view->SetActive(false);
  ShowRoom(true);
  if (_hidDisplay) SlideDisplay(true);
  _hidDisplay = false;
}

}  // namespace Home
