/*
 * Hands out bubbles from a list ordered oldest first, trying a hidden one, then a new one, then
 * the oldest still shown. The caller places the bubble returned and must accept null.
 */
#include "minigames/handwash/bubble_pool.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace Handwash {

FxBumble* TakeBubble(BubbleList& pool, int limit, const std::function<FxBumble*()>& make) {
  // Has to come first, as the loop below uses each reference unchecked.
  std::erase_if(pool, [](const engine::Ref<FxBumble>& b) { return !b; });
  for (const auto& ref : pool) {
    FxBumble* b = ref.Get();
    if (b->gameObject().activeSelf()) continue;
    b->gameObject().SetActive(true);
    b->Enable();
    return b;
  }
  if (int(pool.size()) < limit) {
    FxBumble* b = make ? make() : nullptr;
    if (!b) return nullptr;
    b->transform().SetLocalScale({1, 1, 1});
    b->Enable();
    pool.emplace_back(*b);
    return b;
  }
  // Reached with an empty list when the limit is 0, and there is nothing to rotate.
  if (pool.empty()) return nullptr;
  // Every bubble is in use: the oldest one is taken and counts as the newest from now on.
  std::rotate(pool.begin(), pool.begin() + 1, pool.end());
  FxBumble* b = pool.back().Get();
  b->Enable();
  return b;
}

int ShownBubbles(const BubbleList& pool) {
  return int(std::count_if(pool.begin(), pool.end(), [](const engine::Ref<FxBumble>& b) {
    return b && b->gameObject().activeSelf();
  }));
}

}  // namespace Handwash
