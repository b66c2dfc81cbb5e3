#pragma once
// Hands an answer of a local service to the main thread at a later frame, as an outside
// service's answer would arrive: never inside the call that asked for it.
#include <functional>

namespace engine {

void DeliverLater(std::function<void()> answer);

}  // namespace engine
