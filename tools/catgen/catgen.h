#pragma once
// catgen writes assets/skeletons/cat.json. The cat's pictures are all drawn in one shared
// space (skeleton units, SVG y down, feet on y = 0), so each picture's viewBox says where it
// sits on the cat; the rig below only names bones, slots and which pictures they carry, and
// the motion tables describe each animation with a few readable helpers.
#include <string>
#include <vector>

#include "platform/base/json.h"

namespace catgen {

enum class Ease { Linear, Stepped, In, Out, InOut };

// One key of a number (rotation), of a pair (translate, scale), of a picture or of a colour.
struct Num {
  float t, v;
  Ease e = Ease::InOut;
};
struct Two {
  float t, x, y;
  Ease e = Ease::InOut;
};
struct Pic {
  float t;
  std::string name;  // empty hides the slot
};
struct Tint {
  float t;
  std::string color;
  Ease e = Ease::Linear;
};

template <class K>
std::vector<K> Join(std::vector<K> a, const std::vector<K>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Anim {
 public:
  Anim(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}
  const std::string& name() const { return name_; }
  float duration() const { return duration_; }

  // Bone keys are relative to the setup pose; each call adds keys to that bone's timeline.
  Anim& Rotate(const std::string& bone, const std::vector<Num>& keys);
  Anim& Move(const std::string& bone, const std::vector<Two>& keys);
  Anim& Scale(const std::string& bone, const std::vector<Two>& keys);
  Anim& Show(const std::string& slot, const std::vector<Pic>& keys);
  Anim& Color(const std::string& slot, const std::vector<Tint>& keys);
  Anim& Event(float t, const std::string& name);

  engine::Json ToJson() const;

 private:
  struct BoneTracks {
    std::vector<Num> rotate;
    std::vector<Two> translate, scale;
  };
  struct SlotTracks {
    std::vector<Pic> attachment;
    std::vector<Tint> color;
  };
  BoneTracks& BoneAt(const std::string& bone);
  SlotTracks& SlotAt(const std::string& slot);

  std::string name_;
  float duration_;
  std::vector<std::pair<std::string, BoneTracks>> bones_;  // in the order first keyed
  std::vector<std::pair<std::string, SlotTracks>> slots_;
  std::vector<std::pair<float, std::string>> events_;
};

// ---- motion helpers (times in seconds) ----

// `cycles` smooth back-and-forth swings of `amp` about `base` between t0 and t1, starting
// `phase` of a swing in (0.25 starts at the top). Whole cycles end where they began.
std::vector<Num> Swing(float t0, float t1, float cycles, float amp, float base = 0, float phase = 0);
// The same on the y of a translate (x stays `x`).
std::vector<Two> SwingY(float t0, float t1, float cycles, float amp, float base = 0, float phase = 0, float x = 0);
// Breathing: y grows by `amount` while x narrows by half as much.
std::vector<Two> Breath(float t0, float t1, float cycles, float amount, float phase = 0);
// Quick alternation of +amp / -amp about base every `step` seconds, settling on base at t1.
std::vector<Num> Shiver(float t0, float t1, float step, float amp, float base = 0);
// `hops` jumps of `height` (translate y) evenly between t0 and t1: quick up, falling down.
std::vector<Two> Hops(float t0, float t1, int hops, float height);
// Squash on each landing of Hops (a scale track for the same times).
std::vector<Two> HopSquash(float t0, float t1, int hops, float squash);
// Holds one value from t: a single key.
inline std::vector<Num> Hold(float v, float t = 0) { return {{t, v}}; }
inline std::vector<Two> Hold2(float x, float y, float t = 0) { return {{t, x, y}}; }
// Goes to `v` by t1 from the setup value at t0, holds, and back by t3 (from t2).
std::vector<Num> Reach(float t0, float t1, float t2, float t3, float v);
std::vector<Two> Reach2(float t0, float t1, float t2, float t3, float x, float y, float restX = 0, float restY = 0);

// Pictures: alternates `a` and `b` every `step` from t0 to t1, then shows `after`.
std::vector<Pic> Alternate(float t0, float t1, float step, const std::string& a, const std::string& b, const std::string& after);
// A blink at t, back to `open` afterwards.
std::vector<Pic> Blink(float t, const std::string& open = "eyes/open");
// Colour keys that fade a slot in from clear at t0, hold, and out by t1.
std::vector<Tint> FadeInOut(float t0, float t1, float fade = 0.25f);

// Common pieces of several animations.
void SitPose(Anim& a);                        // bottom down, feet squashed: toilet, bed, bath
void SickLook(Anim& a, float t0 = 0);         // green tint on face and fur
void ThinkDots(Anim& a, float t0, float t1);  // the little dots rising to the thought bubble
void Emote(Anim& a, const std::string& picture, float t0, float t1);
void Angry(Anim& a, float duration);          // stomping, puffed tail, crossed arms
void Yawn(Anim& a, float t0, float t1, float armLift, const std::string& eyesAfter);

// The animation tables.
std::vector<Anim> MoodAnimations();
std::vector<Anim> NeedAnimations();
std::vector<Anim> ActionAnimations();
std::vector<Anim> EatingAnimations();
// The jumping game's.
std::vector<Anim> JumpAnimations();

// ---- the rig ----

struct Box {
  float x0, y0, x1, y1;  // skeleton space, y up
  float cx() const { return (x0 + x1) / 2; }
  float cy() const { return (y0 + y1) / 2; }
  float w() const { return x1 - x0; }
  float h() const { return y1 - y0; }
};

// Reads the viewBox of an SVG picture; false when it has none.
bool ReadPictureBox(const std::string& file, Box& out);

// Builds the whole skeleton from the pictures under assetDir; on a missing or unreadable
// picture returns false and says why in `error`.
bool BuildCat(const std::string& assetDir, engine::Json& out, std::string& error);

// JSON with short arrays and objects kept on one line, so keys read one per line.
std::string Pretty(const engine::Json& j, int indent = 0);

}  // namespace catgen
