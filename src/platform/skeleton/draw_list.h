#pragma once
// What a renderer needs to draw a posed skeleton: one SVG sprite per visible attachment,
// back to front in slot draw order.
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/skeleton/skeleton.h"

namespace engine {

struct SkeletonDrawItem {
  std::string image;  // SVG path relative to assets/
  // Maps the sprite's space (centred on the picture, y up, skeleton units) to skeleton space.
  // The sprite covers [-width/2, width/2] x [-height/2, height/2] before the transform.
  Affine2 transform;
  float width = 0, height = 0;
  Color color;  // slot colour times skeleton colour
};

// Uses the bones' world transforms as last computed (AnimationState::Apply updates them).
std::vector<SkeletonDrawItem> BuildDrawList(const Skeleton& skeleton);

}  // namespace engine
