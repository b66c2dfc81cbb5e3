#include "home/living_room.h"

#include "core/game_manager.h"
#include "framework/loading/flash_manager.h"
#include "framework/object_tweens.h"
#include "framework/tween_extensions.h"
#include "home/character/character.h"
#include "home/home_manager.h"
#include "home/info.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"

namespace Home {

void LivingRoom::Fields(engine::FieldVisitor& v) {
  v.Field("rect", rect);
  v.Field("television", television);
  v.Field("bg", bg);
}

void LivingRoom::ViewToTelevision(Callback<> complete) {
  // Held until the flash is over; a zoom dropped on the way (its room gone) lets go with it.
  InputLock::Shared zoom = GameManager::IsAction.Share("the living room's zoom");
  HomeManager* home = HomeManager::Instance;
  if (Home::Character* cat = home ? home->Character() : nullptr) cat->StatePause();
  engine::Ref<LivingRoom> self(this);
  TweenExtensions::Float(kZoomDelay,
                         engine::WhileAlive(self, [complete, zoom](LivingRoom& room) { room.Zoom(complete, zoom); }));
}

void LivingRoom::Zoom(Callback<> complete, InputLock::Shared zoom) {
  engine::Vec2 t = television ? television->transform().Position().xy() : engine::Vec2{};
  // Doubling the picture about the origin puts the television at 2T; moving by -2T centres it.
  const engine::Vec2 to{-kZoomScale * t.x, -kZoomScale * t.y};
  for (engine::Object* o : {rect.Get(), bg.Get()}) {
    if (!o) continue;
    _tweens.push_back(TweenPosition(*o, to, kZoomTime, engine::Ease::Linear));
    _tweens.push_back(TweenLocalScale(*o, {kZoomScale, kZoomScale, kZoomScale}, kZoomTime, engine::Ease::Linear));
  }
  HomeManager* home = HomeManager::Instance;
  if (Home::Info* info = home ? home->Info() : nullptr) info->Play();
  engine::Ref<LivingRoom> self(this);
  Callback<> done = [self, complete, zoom] {
    zoom->Release();
    if (LivingRoom* room = self.Get()) room->Restore();
    Invoke(complete);
  };
  if (FlashManager* flash = FlashManager::Instance) {
    flash->Flash(kFlashTime, done, {});
    return;
  }
  // Without the run-wide flash (a scene opened in a test) the zoom still ends on time.
  engine::Log::Info("LivingRoom: no flash; the zoom ends after its own time");
  TweenExtensions::Float(kFlashTime, done);
}

void LivingRoom::Restore() {
  // A zoom still running must not pull the picture away again.
  for (auto& t : _tweens) t.Kill();
  _tweens.clear();
  for (engine::Object* o : {rect.Get(), bg.Get()}) {
    if (!o) continue;
    o->transform().SetPosition({0, 0, 0});
    o->transform().SetLocalScale({1, 1, 1});
  }
}

}  // namespace Home
