#pragma once
// What the driver's dump tells about the sink: the hand-washing view's state, null when the
// scene has none.
#include "platform/base/json.h"

namespace Handwash {

engine::Json DumpWashHand();

}  // namespace Handwash
