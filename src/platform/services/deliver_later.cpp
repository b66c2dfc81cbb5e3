#include "platform/services/deliver_later.h"

#include "platform/tween/tween_manager.h"

namespace engine {

void DeliverLater(std::function<void()> answer) {
  // In real time: a paused game (time scale 0) still hears back from its services.
  TweenManager::Current().DelayedCall(0.0f, std::move(answer), true);
}

}  // namespace engine
