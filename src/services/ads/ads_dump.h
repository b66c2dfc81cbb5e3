#pragma once
// The ads manager's state for the driver's dump; null when no manager exists.
#include "platform/base/json.h"

engine::Json DumpAds();
