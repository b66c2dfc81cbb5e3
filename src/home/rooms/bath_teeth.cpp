// The toothbrush: taken up, it follows the finger; on the cat's teeth it sounds and foams. It
// changes no need and pays nothing.
#include "core/game_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/collision/collider_graphic.h"
#include "home/character/character.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/room_links.h"
#include "platform/engine/engine.h"
#include "platform/scene/object.h"
#include "shared/fx_bumble_fly.h"

namespace Home {

void BathRoom::ButtonTeeth() {
  if (GameManager::IsAction || _isBrushing) return;
  _isBrushing = true;
  if (engine::Object* lying = teethBefore.Get()) lying->SetActive(false);
  if (engine::Object* brush = teethAfter.Get()) {
    brush->SetActive(true);
    // In the hand from the press on, not where it was last let go.
    engine::Engine& eng = engine::Engine::Current();
    engine::Vec3 p = eng.camera().ScreenToWorldPoint(eng.input().PointerPosition());
    _position = {p.x, p.y, _position.z};
    brush->transform().SetPosition(_position);
  }
  Character* cat = room_links::Cat();
  if (!cat) return;
  if (state == State::None) cat->StatePause();
  cat->Mouth(true);
}

void BathRoom::FindTeeth() {
  if (!PhysicGraphic::FindCast(_position.xy(), std::uint32_t(teethMask))) {
    if (_isTeeth) {
      _isTeeth = false;
      AudioManager::Current().StopCache();
    }
    return;
  }
  if (!_isTeeth) {
    _isTeeth = true;
    AudioManager::Current().PlayCache(SoundType::BrushTeeth, true);
  }
  FxBumbleFly* foam = GetFxTeeth();
  if (!foam) return;
  engine::Object* at = teethPoint.Get();
  Dress(*foam, at ? at->transform().Position().xy() : _position.xy(), teethFoamScale);
  foam->Enable();
}

void BathRoom::ReleaseTeeth() {
  PutBrushBack();
  if (Character* cat = room_links::Cat()) {
    cat->ResetDefaultAnim();
    if (state == State::None) cat->StateContinue();
  }
}

void BathRoom::PutBrushBack() {
  _isBrushing = false;
  if (engine::Object* lying = teethBefore.Get()) lying->SetActive(true);
  if (engine::Object* brush = teethAfter.Get()) brush->SetActive(false);
  if (!_isTeeth) return;
  _isTeeth = false;
  AudioManager::Current().StopCache();
}

}  // namespace Home
