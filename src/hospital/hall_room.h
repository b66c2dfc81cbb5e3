#pragma once
// Marks the hall's root object: the room where the cat waits, walks and is carried about.
#include "platform/scene/component.h"

namespace Hospital {

class HallRoom : public engine::Component {};

}  // namespace Hospital
