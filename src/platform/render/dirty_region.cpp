/*
 * Does the rectangle arithmetic for partial redraws and keeps a short list of areas to draw again.
 * Add keeps the stored rectangles free of overlap, and both Cover and Area rely on that.
 */
#include "platform/render/dirty_region.h"

#include <algorithm>

namespace engine {

bool IsEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that merely share an edge do not overlap: x 0 to 10 and x 10 to 20 give an empty
  // result.
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  // Without these checks an empty {0, 0, 0, 0} would stretch the result to the origin.
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) { return !IsEmpty(Intersection(a, b)); }

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  if (IsEmpty(inner)) return true;
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

void DirtyRegion::Add(SDL_Rect r) {
  if (IsEmpty(r)) return;
  // A merged rectangle may reach others it did not touch before: merge until nothing overlaps.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      if (!Overlaps(rects_[i], r)) continue;
      r = Union(rects_[i], r);
      rects_.erase(rects_.begin() + long(i));
      merged = true;
      // r has grown and the indexes have shifted, so the search starts over. It ends because each
      // merge removes a rectangle.
      break;
    }
  }
  rects_.push_back(r);
  // The seventh separate rectangle collapses the list into one bounding box.
  if (int(rects_.size()) <= kMaxRects) return;
  SDL_Rect all{0, 0, 0, 0};
  for (const SDL_Rect& x : rects_) all = Union(all, x);
  rects_.assign(1, all);
}

bool DirtyRegion::Cover(const SDL_Rect& r) {
  for (const SDL_Rect& x : rects_) {
    if (!Overlaps(x, r) || Contains(x, r)) continue;
    Add(r);
    // Add has changed rects_, so the loop cannot go on. It need not: r now lies inside one
    // rectangle, and the others do not overlap that one.
    return true;
  }
  return false;
}

long DirtyRegion::Area() const {
  long a = 0;
  // No overlap means no pixel is counted twice.
  for (const SDL_Rect& r : rects_) a += long(r.w) * r.h;
  return a;
}

}  // namespace engine
