/*
 * Flattens a posed skeleton into render items by walking its slots in order, leaving out those
 * with nothing to show and joining each picture's offset to its bone's world transform.
 */
#include "platform/skeleton/draw_list.h"

namespace engine {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

std::vector<SkeletonDrawItem> BuildDrawList(const Skeleton& skeleton) {
  std::vector<SkeletonDrawItem> items;
  items.reserve(skeleton.slots.size());
  for (const Slot& slot : skeleton.slots) {
    const AttachmentData* attachment = slot.attachment.get();
    if (!attachment) continue;
    if (slot.bone < 0 || std::size_t(slot.bone) >= skeleton.bones.size()) continue;
    Color color = Multiply(slot.color, skeleton.color);
    // Fully transparent pieces (a faded-out mark) cost the renderer nothing to skip.
    if (color.a <= 0) continue;
    // Scale stays 1 because the size travels separately as width and height.
    Affine2 offset = Affine2::Make({attachment->x, attachment->y}, attachment->rotation, {1, 1});
    // The offset is applied first, then the bone's transform.
    items.push_back({attachment->image, skeleton.bones[slot.bone].world * offset, attachment->width,
                     attachment->height, color});
  }
  return items;
}

}  // namespace engine
