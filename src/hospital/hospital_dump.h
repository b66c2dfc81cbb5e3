#pragma once
// The driver dump's `hospital` section: the room shown, the dentist's stage and tool, the four
// progress entries, the germs left and the teeth unlocked, and where the things a script presses
// and drags are (in the driver's layout pixels, from the top left); null outside the hospital.
#include "platform/base/json.h"

namespace Hospital {

engine::Json DumpHospital();
// A world point as the driver's layout pixels, x from the left and y from the top.
engine::Json LayoutPoint(float x, float y);

}  // namespace Hospital
