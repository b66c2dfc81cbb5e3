#include "services/house_ads/spinner.h"

#include <cmath>

#include "platform/engine/engine.h"

void Spinner::Update() {
  const float turned = transform().LocalRotation() + degreesPerSecond * engine::Engine::Current().time().unscaledDeltaTime;
  // Kept within one turn so a long wait does not lose precision.
  transform().SetLocalRotation(std::fmod(turned, 360.0f));
}
