#pragma once
// The parts of the output a frame must draw again: a few window-pixel rectangles, merged where
// they overlap so no pixel is drawn twice and so the list stays short.
#include <SDL.h>

#include <vector>

namespace engine {

bool IsEmpty(const SDL_Rect& r);
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b);
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b);
bool Overlaps(const SDL_Rect& a, const SDL_Rect& b);
// Whether `outer` holds every pixel of `inner` (an empty `inner` is held by anything).
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner);

class DirtyRegion {
 public:
  // More rectangles than this become their bounding box: past a few, one larger draw is cheaper
  // than walking the frame's items once per rectangle.
  static constexpr int kMaxRects = 6;

  // Adds `r` (empty ones are ignored), merging it with every rectangle it overlaps.
  void Add(SDL_Rect r);
  // Widens the region so it holds `r` whole wherever it touches it; true when it grew.
  bool Cover(const SDL_Rect& r);
  void Clear() { rects_.clear(); }
  bool Empty() const { return rects_.empty(); }
  const std::vector<SDL_Rect>& Rects() const { return rects_; }
  long Area() const;

 private:
  std::vector<SDL_Rect> rects_;
};

}  // namespace engine
