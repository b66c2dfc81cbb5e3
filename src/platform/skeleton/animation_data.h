#pragma once
// Animations as loaded: keyframed timelines for bones and slots, and named events.
// Bone values are relative to the setup pose: rotate and translate add to it, scale multiplies it.
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace engine {

// How a key moves to the next one. Eases are sine curves.
enum class Curve { Linear, Stepped, EaseIn, EaseOut, EaseInOut };

// Eased fraction 0..1 of the way from one key to the next.
float ApplyCurve(Curve curve, float t);

struct FloatKey {
  float time = 0;
  float value = 0;
  Curve curve = Curve::Linear;
};

struct Vec2Key {
  float time = 0;
  Vec2 value;
  Curve curve = Curve::Linear;
};

struct ColorKey {
  float time = 0;
  Color value;
  Curve curve = Curve::Linear;
};

// An attachment switch; an empty name clears the slot.
struct AttachmentKey {
  float time = 0;
  std::string name;
};

struct BoneTimeline {
  int bone = -1;
  std::vector<FloatKey> rotate;
  std::vector<Vec2Key> translate;
  std::vector<Vec2Key> scale;
};

struct SlotTimeline {
  int slot = -1;
  std::vector<AttachmentKey> attachment;
  std::vector<ColorKey> color;
};

struct EventData {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<EventData> events;  // sorted by time
};

// Index of the key in effect at `time` (the last key at or before it), or -1 before the first key.
template <class Key>
int KeyIndexAt(const std::vector<Key>& keys, float time) {
  int lo = 0, hi = int(keys.size());
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (keys[mid].time <= time) lo = mid + 1;
    else hi = mid;
  }
  return lo - 1;
}

// Sampled values; before the first key they return `before` (the caller's setup value).
float SampleFloat(const std::vector<FloatKey>& keys, float time, float before);
Vec2 SampleVec2(const std::vector<Vec2Key>& keys, float time, Vec2 before);
Color SampleColor(const std::vector<ColorKey>& keys, float time, Color before);

}  // namespace engine
