#pragma once
// A fade of an image's alpha, aimed at the image's object so that it ends with it. The image is
// reached through a handle: the fade never writes into a freed image.
#include "platform/scene/ui/image.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

engine::TweenHandle TweenImageAlpha(engine::Image& image, float to, float seconds, engine::Ease ease);
