#pragma once
// The bubbles of one paw: a bounded list that shows a hidden bubble again first, grows while it
// is short, and past its limit moves its oldest bubble to the end and shows it once more.
#include <functional>
#include <vector>

#include "platform/scene/ref.h"
#include "shared/fx_bumble.h"

namespace Handwash {

using BubbleList = std::vector<engine::Ref<FxBumble>>;

// The bubble to place next, enabled; `make` builds a new, shown one (null when it cannot).
// Bubbles whose objects have gone are dropped from the list first.
FxBumble* TakeBubble(BubbleList& pool, int limit, const std::function<FxBumble*()>& make);
// Bubbles of the list now shown.
int ShownBubbles(const BubbleList& pool);

}  // namespace Handwash
