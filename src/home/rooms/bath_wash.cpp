// The bath itself: the soap follows the finger over the cat, lathering and scrubbing the mark
// points it passes, and a second under the shower rinses the foam off and pays.
#include <algorithm>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/my_pref.h"
#include "framework/audio/audio_manager.h"
#include "framework/collision/collider_graphic.h"
#include "home/character/character.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/room_links.h"
#include "home/rooms/sprite_size.h"
#include "platform/engine/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "platform/tween/tween_manager.h"
#include "shared/cat/happy_cat.h"
#include "shared/fx_bumble.h"

namespace Home {

void BathRoom::Update() {
  if (GameManager::IsAction) return;
  engine::Engine& eng = engine::Engine::Current();
  if (!eng.input().Pressed()) {
    // The finger is off the screen: whatever it held goes back.
    if (_isSoap) ReleaseSoap();
    if (_isBrushing) ReleaseTeeth();
    return;
  }
  if (!_isSoap && !_isBrushing) return;
  engine::Vec3 pointer = eng.camera().ScreenToWorldPoint(eng.input().PointerPosition());
  if (engine::Vec2::Distance(pointer.xy(), _position.xy()) <= kPointerStill) return;
  _position.x = pointer.x;
  _position.y = pointer.y;
  if (IsBath() && _isSoap) {
    if (engine::Image* soap = iconSoap.Get())
      soap->transform().SetPosition({_position.x, _position.y, soap->transform().Position().z});
    FindSoap();
    return;
  }
  if (!_isBrushing) return;
  if (engine::Object* brush = teethAfter.Get()) brush->transform().SetPosition(_position);
  FindTeeth();
}

// Only marks the soap as held and swaps its picture; Update moves it from the next counted pointer
// movement on.
void BathRoom::ButtonSoap() {
  if (GameManager::IsAction || !IsBath()) return;
  _isSoap = true;
  if (engine::Image* soap = iconSoap.Get()) ShowSprite(*soap, iconSoapDrag);
}

void BathRoom::ReleaseSoap() {
  if (!_isSoap) return;
  _isSoap = false;
  engine::Image* soap = iconSoap.Get();
  if (!soap) return;
  soap->transform().SetLocalPosition({_originSoap.x, _originSoap.y, 0});
  ShowSprite(*soap, iconSoapNormal);
}

void BathRoom::FindSoap() {
  if (!PhysicGraphic::FindCast(_position.xy(), std::uint32_t(characterMask))) return;
  if (Character* cat = room_links::Cat()) {
    DirtMark mark = cat->GetDirtyId(_position.xy());
    if (mark.id > 0 && std::find(_ids.begin(), _ids.end(), mark.id) == _ids.end()) {
      _ids.push_back(mark.id);
      if (FxBumble* foam = GetFollow()) Dress(*foam, mark.point, 1);
      // Foam on a mark is foam too: the shower rinses it even where no lather was laid.
      _isSoapResult = true;
      GameState::Current().Addition(StateType::Dirty, kScrubDirty);
    }
  }
  if (engine::Vec2::Distance(_position.xy(), _instancePosition) < kLatherSpacing) return;
  _instancePosition = _position.xy();
  if (FxBumble* foam = GetPools()) Dress(*foam, _instancePosition, 1);
  AudioManager::Current().Play(SoundType::Soap);
  _isSoapResult = true;
}

void BathRoom::ButtonBathEnter() {
  if (GameManager::IsAction) return;
  if (engine::Object* water = particle.Get()) water->SetActive(true);
  AudioManager::Current().PlayCache(SoundType::Shower, true);
  if (IsBath() && _isSoapResult) Shower();
}

void BathRoom::ButtonBathExit() {
  // Always honoured, lock or not: the water must never be left running.
  bool running = particle && particle->activeSelf();
  if (engine::Object* water = particle.Get()) water->SetActive(false);
  if (running) AudioManager::Current().StopCache();
  _t.Kill();
}

// A tween used as a one-second timer: the value running from 1 to 0 is read by nothing but the
// tween, and only its completion matters. The float is shared because both lambdas outlive this
// call. Killing the old tween first keeps two rinses from overlapping.
void BathRoom::Shower() {
  _t.Kill();
  engine::Ref<BathRoom> self(this);
  auto value = std::make_shared<float>(1.0f);
  _t = engine::TweenManager::Current()
           .To<float>([value] { return *value; }, [value](float v) { *value = v; }, 0.0f, kRinseSeconds)
           .SetEase(engine::Ease::Linear)
           .SetTarget(&gameObject())
           .OnComplete(engine::WhileAlive(self, [](BathRoom& b) { b.Rinse(); }));
}

void BathRoom::Rinse() {
  // The rinsed marks' coin and the cleanliness they give are one commit.
  const auto rinse = MyPref::Transaction();
  for (auto& ref : pools)
    if (FxBumble* b = ref.Get(); b && b->gameObject().activeSelf()) b->Disable();
  for (auto& ref : follows)
    if (FxBumble* b = ref.Get(); b && b->gameObject().activeSelf()) b->Disable();
  AudioManager::Current().Play(SoundType::CatShower);
  if (Character* cat = room_links::Cat()) {
    cat->RemoveDirty(_ids);
    cat->ActiveStarFx();
    cat->Relax();
  }
  GameState& state = GameState::Current();
  state.Addition(StateType::Dirty, kRinseDirty * float(_ids.size()));
  if (state.Needs().Fraction(StateType::Dirty) >= 1.0f)
    PlayHappyCat();
  _isSoapResult = false;
  _ids.clear();
}

}  // namespace Home
