#pragma once
// Tweens of an object's place, size and look, aimed at the object so that they end with it. The
// object (or component) is reached through a handle: a tween never writes into a freed one.
#include "platform/base/math.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/canvas_group.h"
#include "platform/scene/ui/image.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

// The world position in x and y; z stays.
engine::TweenHandle TweenPosition(engine::Object& o, engine::Vec2 to, float seconds, engine::Ease ease);
engine::TweenHandle TweenLocalPosition(engine::Object& o, engine::Vec3 to, float seconds, engine::Ease ease);
engine::TweenHandle TweenAnchoredPosition(engine::Object& o, engine::Vec2 to, float seconds, engine::Ease ease);
engine::TweenHandle TweenLocalScale(engine::Object& o, engine::Vec3 to, float seconds, engine::Ease ease);
// In degrees.
engine::TweenHandle TweenLocalRotation(engine::Object& o, float to, float seconds, engine::Ease ease);

// A component's tween is aimed at the component's object.
engine::TweenHandle TweenImageAlpha(engine::Image& image, float to, float seconds, engine::Ease ease);
engine::TweenHandle TweenImageFill(engine::Image& image, float to, float seconds, engine::Ease ease);
engine::TweenHandle TweenGroupAlpha(engine::CanvasGroup& group, float to, float seconds, engine::Ease ease);
