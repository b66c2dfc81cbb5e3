#pragma once
// Reads the "animations" object of a skeleton file into data whose bones, slots and skins are
// already loaded. Faults skip the key, timeline or animation concerned.
#include "platform/base/json.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_json_reader.h"

namespace engine {

void LoadAnimations(const Json& animations, SkeletonData& data, const SkeletonJsonReader& reader);

}  // namespace engine
