#pragma once
// What the room components are made of: editor fields that point at pictures and objects of
// the scene, and world points read from them.
#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"

namespace engine {
class Image;
class Object;
}  // namespace engine
