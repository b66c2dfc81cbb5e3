/*
 * Turns a press into a tap: the screen position goes through the camera and only its world x
 * reaches the controller.
 */
#include "minigames/jumping/play_area.h"

#include "minigames/jumping/game_controller.h"
#include "platform/engine/engine.h"

namespace Jumping {

void PlayArea::OnPointerDown(const engine::PointerEventData& e) {
  GameController* game = controller.Get();
  if (!game) return;
  game->OnTap(engine::Engine::Current().camera().ScreenToWorldPoint(e.position).x);
}

}  // namespace Jumping
