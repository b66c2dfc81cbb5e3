#pragma once
// What a frame draws, in order, as plain data: each item is a rectangle in its own space with
// the matrix that takes it to layout pixels (origin lower left, y up). Building the list
// touches only the scene; drawing it is the renderer's job.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/input/camera.h"
#include "platform/scene/transform.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace engine {

class Object;
class World;

struct TextParams {
  std::string text;
  float fontSize = 48;
  Text::Align alignment = Text::Align::MiddleCenter;
  bool bold = false;
  bool richText = true;
  bool wrap = true;
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0;
};

struct DrawItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  Affine2 toLayout;  // item space to layout pixels
  Rect rect;         // the area drawn, in item space
  Color color = Color::White();  // tint; alpha already includes the canvas groups above
  // Images: an SVG under assets/, or empty for a plain colour rectangle.
  std::string sprite;
  bool filled = false;
  Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Texts.
  TextParams text;
  // A part of a skeleton: where the skeleton itself stands (its object and mirroring, to
  // layout pixels) and its tint. A part may move while these stay: that is the skeleton's
  // own animation, not the object moving.
  bool posed = false;
  Affine2 poseRoot;
  Color poseTint = Color::White();
  // Under a RectMask2D: drawn only inside `mask`, in layout pixels.
  bool masked = false;
  Rect mask;
};

using DrawList = std::vector<DrawItem>;

// Exact comparison, field by field: any change at all means the frame must be drawn again.
bool SameItem(const DrawItem& a, const DrawItem& b);
bool SameItems(const DrawList& a, const DrawList& b);

// How a frame differs from the one before: not at all, only in the poses of skeletons that
// stayed where they were (a skeleton's parts, also their number, may change), or otherwise.
enum class FrameChange { None, Pose, Other };
FrameChange CompareFrames(const DrawList& now, const DrawList& before);

// A picture of width x height centred on the origin of the space `toLayout` maps from: the
// shape of a skeleton attachment or any other textured quad.
DrawItem MakeQuad(std::string sprite, const Affine2& toLayout, float width, float height, Color color);

// Adds the items of objects drawn by components the renderer does not know (skeletons are
// known: SkeletonGraphic and SkeletonAnimation draw one quad per visible attachment).
// `objectToLayout` maps the object's space to layout pixels; `groupAlpha` is the product of
// the canvas-group alphas above it.
using ObjectDrawer = std::function<void(const Object& object, const Affine2& objectToLayout, float groupAlpha, DrawList& out)>;

// World units to layout pixels through the camera.
Affine2 CameraMatrix(const Camera& camera);

// The alpha of every enabled canvas group from the object up.
float GroupAlpha(const Object& object);

// The items of every active object in draw order; disabled and fully transparent
// components add nothing.
void CollectDrawItems(const World& world, const Camera& camera, const std::vector<ObjectDrawer>& drawers, DrawList& out);

}  // namespace engine
