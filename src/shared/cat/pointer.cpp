#include "home/pointer.h"

#include "framework/effects/ui_sound.h"
#include "home/character/character.h"
#include "home/home_manager.h"
#include "platform/engine/engine.h"

namespace Home {

void Pointer::OnPointerDown(const engine::PointerEventData& data) {
  _origin = engine::Engine::Current().camera().ScreenToWorldPoint(data.position);
  HomeManager* home = HomeManager::Instance;
  if (Home::Character* cat = home ? home->Character() : nullptr) cat->WalkingToTarget(_origin);
  // The tap is answered whether or not the cat can go.
  PlayUiSound(*this, SoundType::Touch);
}

}  // namespace Home
