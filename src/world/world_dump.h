#pragma once
// What the driver's dump tells about the town map: whether the map or the panel overlay shows,
// each house's clip ({name, clip, done}) and whether the hospital shows locked; null outside
// the town.
#include "platform/base/json.h"

engine::Json DumpTown();
