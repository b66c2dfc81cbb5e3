#pragma once
// The rooms size their pictures with the helper the scenes share.
#include "shared/sprite_size.h"
