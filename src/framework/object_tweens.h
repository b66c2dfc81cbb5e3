#pragma once
// Tweens of an object's place and size, aimed at the object so that they end with it. The
// object is reached through a handle: a tween never writes into a freed object.
#include "platform/base/math.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

// The world position in x and y; z stays.
engine::TweenHandle TweenPosition(engine::Object& o, engine::Vec2 to, float seconds, engine::Ease ease);
engine::TweenHandle TweenLocalPosition(engine::Object& o, engine::Vec3 to, float seconds, engine::Ease ease);
engine::TweenHandle TweenLocalScale(engine::Object& o, engine::Vec3 to, float seconds, engine::Ease ease);
