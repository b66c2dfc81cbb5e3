/*
 * Flattens the scene into a draw list and tells how two such lists differ. CollectDrawItems walks
 * the objects in draw order, turns each one's components into items through the Add helpers, lets
 * the extra drawers append theirs, and then applies the object's mask. CompareFrames takes two
 * finished lists and first looks for exact equality, then for a difference in skeleton poses
 * alone. It relies on the pose root and tint that AddSkeleton stores in each part.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/scene/draw_order.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/canvas_group.h"
#include "platform/scene/ui/rect_mask.h"
#include "platform/scene/ui/sprite_renderer.h"
#include "platform/scene/world.h"

namespace engine {

// The rectangle is centred, so 100 x 40 becomes {-50, -20, 100, 40} and any rotation or mirroring
// in the matrix turns about the picture's middle.
DrawItem MakeQuad(std::string sprite, const Affine2& toLayout, float width, float height, Color color) {
  DrawItem item;
  item.toLayout = toLayout;
  item.rect = {-width * 0.5f, -height * 0.5f, width, height};
  item.color = color;
  item.sprite = std::move(sprite);
  return item;
}

namespace {
// Floats are compared exactly, without a tolerance: even a tiny movement counts as a change, and a
// NaN equals nothing, which leads to a redraw.
bool Same(const Affine2& a, const Affine2& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
bool Same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
bool Same(const TextParams& a, const TextParams& b) {
  return a.text == b.text && a.fontSize == b.fontSize && a.alignment == b.alignment && a.bold == b.bold &&
         a.richText == b.richText && a.wrap == b.wrap && a.outlineColor == b.outlineColor &&
         a.outlineWidth == b.outlineWidth;
}

// The mask rectangle counts only when both items are masked; on unmasked items it is ignored.
bool SameMask(const DrawItem& a, const DrawItem& b) { return a.masked == b.masked && (!a.masked || Same(a.mask, b.mask)); }
}  // namespace

bool SameItem(const DrawItem& a, const DrawItem& b) {
  if (a.kind != b.kind || !Same(a.toLayout, b.toLayout) || !Same(a.rect, b.rect) || !(a.color == b.color) ||
      !SameMask(a, b))
    return false;
  // Only the fields of the item's own kind are compared. The pose fields are left out, since they
  // don't affect what is drawn.
  if (a.kind == DrawItem::Kind::Text) return Same(a.text, b.text);
  return a.sprite == b.sprite && a.filled == b.filled && a.fillMethod == b.fillMethod && a.fillOrigin == b.fillOrigin &&
         a.fillAmount == b.fillAmount && a.fillClockwise == b.fillClockwise && a.preserveAspect == b.preserveAspect;
}

bool SameItems(const DrawList& a, const DrawList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameItem(a[i], b[i])) return false;
  return true;
}

namespace {

// Steps over one skeleton's run of parts, or one other item; false at the end of the list.
bool NextStill(const DrawList& list, std::size_t& i, const DrawItem*& item) {
  if (i >= list.size()) return false;
  item = &list[i++];
  if (!item->posed) return true;
  // The run ends at the first item with another root, tint or mask. Neighbouring skeletons that
  // agree in all three are stepped over as one, which does no harm because CompareFrames checks
  // just those values.
  while (i < list.size() && list[i].posed && Same(list[i].poseRoot, item->poseRoot) && list[i].poseTint == item->poseTint &&
         SameMask(list[i], *item))
    ++i;
  return true;
}

}  // namespace

FrameChange CompareFrames(const DrawList& now, const DrawList& before) {
  if (SameItems(now, before)) return FrameChange::None;
  std::size_t i = 0, j = 0;
  const DrawItem *a = nullptr, *b = nullptr;
  for (;;) {
    // Both lists advance in step, one skeleton or one other item at a time, so a skeleton with 12
    // parts now and 11 before still lines up with itself.
    bool moreNow = NextStill(now, i, a), moreBefore = NextStill(before, j, b);
    if (moreNow != moreBefore) return FrameChange::Other;
    // Both lists ended together with every still part equal. Since the lists were not identical,
    // the difference lies within the skeletons' parts.
    if (!moreNow) return FrameChange::Pose;
    if (a->posed != b->posed) return FrameChange::Other;
    if (a->posed ? !Same(a->poseRoot, b->poseRoot) || !(a->poseTint == b->poseTint) || !SameMask(*a, *b)
                 : !SameItem(*a, *b))
      return FrameChange::Other;
  }
}

Affine2 CameraMatrix(const Camera& c) {
  float s = c.pixelsPerUnit;
  // The camera's centre lands in the middle of the screen. With 100 pixels per unit, a 1080 x 1920
  // screen and centre (1, 2), the offsets are 440 and 760, so (1, 2) maps to (540, 960).
  return {s, 0, 0, s, c.screenSize.x * 0.5f - c.center.x * s, c.screenSize.y * 0.5f - c.center.y * s};
}

float GroupAlpha(const Object& object) {
  float a = 1;
  // Alphas multiply up the parent chain: 0.5 inside 0.5 gives 0.25. A disabled group is skipped,
  // but the walk goes on to its parents.
  for (const Object* o = &object; o; o = o->parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
  return a;
}

namespace {

void AddImage(const Image& image, const Affine2& m, float groupAlpha, DrawList& out) {
  DrawItem item;
  item.toLayout = m;
  item.rect = image.transform().LocalRect();
  item.color = image.color.WithAlpha(image.color.a * groupAlpha);
  item.sprite = image.sprite;
  item.filled = image.type == Image::Type::Filled;
  item.fillMethod = image.fillMethod;
  item.fillOrigin = image.fillOrigin;
  item.fillAmount = image.fillAmount;
  item.fillClockwise = image.fillClockwise;
  item.preserveAspect = image.preserveAspect;
  // The amount matters only for filled images; other types are drawn whole whatever it holds.
  if (item.filled && item.fillAmount <= 0) return;
  out.push_back(std::move(item));
}

void AddText(const Text& text, const Affine2& m, float groupAlpha, DrawList& out) {
  if (text.text.empty()) return;
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.toLayout = m;
  item.rect = text.transform().LocalRect();
  item.color = text.color.WithAlpha(text.color.a * groupAlpha);
  item.text = {text.text, text.fontSize, text.alignment, text.bold, text.richText, text.wrap, text.outlineColor,
               text.outlineWidth};
  out.push_back(std::move(item));
}

void AddSprite(const SpriteRenderer& s, const Affine2& m, float groupAlpha, DrawList& out) {
  // The flip sits on the right of the product, so it mirrors the sprite in its own space before
  // the object's matrix places it. The quad is centred, so it stays where it was.
  Affine2 flip = s.flipX ? Affine2{-1, 0, 0, 1, 0, 0} : Affine2{};
  DrawItem item = MakeQuad(s.sprite, m * flip, s.size.x, s.size.y, s.color.WithAlpha(s.color.a * groupAlpha));
  // A world sprite without a picture is an editor placeholder, not a coloured block.
  if (item.sprite.empty()) return;
  out.push_back(std::move(item));
}

// Skeleton items are already in world space; only the camera is left to apply.
void AddSkeleton(const SkeletonPlayer& player, const std::vector<SkeletonDrawItem>& items, const Affine2& cam,
                 const Affine2& objectToLayout, Color tint, DrawList& out) {
  Affine2 root = objectToLayout * player.LocalMatrix();
  // Including the player's tint here makes a change of it count as FrameChange::Other instead of a
  // mere pose change.
  Color rootTint{tint.r * player.tint.r, tint.g * player.tint.g, tint.b * player.tint.b, tint.a * player.tint.a};
  for (const SkeletonDrawItem& it : items) {
    Color c{it.color.r * tint.r, it.color.g * tint.g, it.color.b * tint.b, it.color.a * tint.a};
    // Invisible parts are dropped, so the number of items a skeleton adds can differ from frame to
    // frame.
    if (c.a <= 0 || it.image.empty()) continue;
    DrawItem& item = out.emplace_back(MakeQuad(it.image, cam * it.transform, it.width, it.height, c));
    item.posed = true;
    item.poseRoot = root;
    item.poseTint = rootTint;
  }
}

// Items under a mask carry it; pictures wholly outside it are left out (texts may reach beyond
// their rectangle, so the renderer clips them instead).
void ApplyMask(const Rect& mask, DrawList& out, std::size_t first) {
  // Compacts the list in place from `first` on: kept is the next free slot and never passes i. If
  // the second of three items is dropped, the third moves into its slot and the resize cuts off
  // the leftover.
  std::size_t kept = first;
  for (std::size_t i = first; i < out.size(); ++i) {
    DrawItem& item = out[i];
    item.masked = true;
    item.mask = mask;
    if (item.kind == DrawItem::Kind::Image) {
      const Rect& r = item.rect;
      // The matrix may rotate the picture, so all four corners are mapped and their bounding box
      // is tested. A rotated picture whose box reaches the mask is kept even if its visible shape
      // does not.
      float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
      for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}}) {
        Vec2 p = item.toLayout.Apply(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
      // Merely touching edges count as outside: with a mask starting at x = 100, a picture ending
      // at exactly 100 is dropped.
      if (x1 <= mask.x || y1 <= mask.y || x0 >= mask.x + mask.width || y0 >= mask.y + mask.height) continue;
    }
    if (kept != i) out[kept] = std::move(item);
    ++kept;
  }
  out.resize(kept);
}

}  // namespace

void CollectDrawItems(const World& world, const Camera& camera, const std::vector<ObjectDrawer>& drawers, DrawList& out) {
  // Clearing keeps the vector's capacity, so a caller that passes the same list each frame saves
  // allocations.
  out.clear();
  Affine2 cam = CameraMatrix(camera);
  for (Object* o : DrawOrder(world)) {
    const std::size_t first = out.size();
    Affine2 m;
    float groupAlpha = -1;  // worked out only for objects that draw something
    bool matrixReady = false;
    // Runs its work at most once per object. Each branch must call it before reading m or
    // groupAlpha, which until then hold an identity or unset matrix and -1.
    auto prepare = [&] {
      if (matrixReady) return;
      m = cam * o->transform().WorldMatrix();
      groupAlpha = GroupAlpha(*o);
      matrixReady = true;
    };
    for (auto& c : o->components()) {
      if (!c->enabled() || c->IsDestroyed()) continue;
      if (auto* image = dynamic_cast<const Image*>(c.get())) {
        prepare();
        if (image->color.a * groupAlpha > 0) AddImage(*image, m, groupAlpha, out);
      } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
        prepare();
        if (text->color.a * groupAlpha > 0) AddText(*text, m, groupAlpha, out);
      } else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c.get())) {
        prepare();
        if (sprite->color.a * groupAlpha > 0) AddSprite(*sprite, m, groupAlpha, out);
      } else if (auto* graphic = dynamic_cast<const SkeletonGraphic*>(c.get())) {
        prepare();
        Color tint = graphic->color.WithAlpha(graphic->color.a * groupAlpha);
        if (tint.a > 0) AddSkeleton(graphic->player, graphic->DrawItems(), cam, m, tint, out);
      } else if (auto* animation = dynamic_cast<const SkeletonAnimation*>(c.get())) {
        prepare();
        // This component brings no colour of its own here, so white carrying the group alpha
        // serves as the tint.
        if (groupAlpha > 0)
          AddSkeleton(animation->player, animation->DrawItems(), cam, m, Color::White().WithAlpha(groupAlpha), out);
      }
    }
    // Drawers run for every object, with or without components of its own, and their items follow
    // the object's own in the list.
    if (!drawers.empty()) {
      prepare();
      if (groupAlpha > 0)
        for (const ObjectDrawer& d : drawers) d(*o, m, groupAlpha, out);
    }
    Rect mask;
    // `first` limits the mask to what this object added, drawers' items included. Objects that
    // added nothing skip the clip lookup.
    if (out.size() > first && RectMask2D::ClipRect(*o, cam, mask)) ApplyMask(mask, out, first);
  }
}

}  // namespace engine
