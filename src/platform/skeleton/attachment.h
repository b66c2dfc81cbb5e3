#pragma once
// An image attachment: an SVG picture placed on a bone. The picture is centred on its
// offset point; width and height are in skeleton units (y up).
#include <string>

namespace engine {

struct AttachmentData {
  std::string name;   // the name slots and timelines use ("cat_dirty/d1")
  std::string image;  // SVG path relative to assets/ ("art/cat/head.svg")
  float x = 0, y = 0;  // offset of the picture's centre in bone space
  float rotation = 0;  // degrees, counter-clockwise
  float width = 0, height = 0;
};

}  // namespace engine
