// The animation builder and its JSON form.
#include <algorithm>
#include <cmath>

#include "catgen.h"

namespace catgen {
namespace {

// Times and values rounded to thousandths keep the file short and diffs quiet.
double R(float v) {
  // Widened to double before rounding, so that 0.1f comes out as the double nearest 0.1 and not
  // with a float's trailing digits.
  double r = std::round(double(v) * 1000.0) / 1000.0;
  // A tiny negative such as -0.0004 rounds to minus zero. It compares equal to zero, so plain 0 is
  // returned and no "-0.0" reaches the file.
  return r == 0 ? 0.0 : r;
}

const char* CurveName(Ease e) {
  switch (e) {
    case Ease::Stepped: return "stepped";
    case Ease::In: return "easeIn";
    case Ease::Out: return "easeOut";
    case Ease::InOut: return "easeInOut";
    // Linear has no name, and the caller then writes no curve at all.
    default: return nullptr;
  }
}

template <class K>
void SortKeys(std::vector<K>& keys) {
  // The sort is stable, so keys at the same time stay in the order they were added.
  std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.t < b.t; });
}

void PutTime(engine::Json& k, float t) {
  // A missing time stands for zero. The rounded value is tested, so 0.0004 is left out as well.
  if (R(t) != 0) k["time"] = R(t);
}

// The last key's curve means nothing: leave it out.
void PutCurve(engine::Json& k, Ease e, bool last) {
  if (last) return;
  if (const char* c = CurveName(e)) k["curve"] = c;
}

}  // namespace

Anim::BoneTracks& Anim::BoneAt(const std::string& bone) {
  // A plain search over a vector keeps the bones in the order they were first keyed, which a
  // sorted map would lose.
  for (auto& [name, tracks] : bones_)
    if (name == bone) return tracks;
  // Adding a bone may move the whole vector, so a returned reference is good only until the next
  // new bone is added.
  bones_.emplace_back(bone, BoneTracks{});
  return bones_.back().second;
}

Anim::SlotTracks& Anim::SlotAt(const std::string& slot) {
  for (auto& [name, tracks] : slots_)
    if (name == slot) return tracks;
  slots_.emplace_back(slot, SlotTracks{});
  return slots_.back().second;
}

// Keys are added to those already there and may come in any time order, since ToJson sorts them.
// Returning the Anim lets calls be chained.
Anim& Anim::Rotate(const std::string& bone, const std::vector<Num>& keys) {
  auto& v = BoneAt(bone).rotate;
  v.insert(v.end(), keys.begin(), keys.end());
  return *this;
}
Anim& Anim::Move(const std::string& bone, const std::vector<Two>& keys) {
  auto& v = BoneAt(bone).translate;
  v.insert(v.end(), keys.begin(), keys.end());
  return *this;
}
Anim& Anim::Scale(const std::string& bone, const std::vector<Two>& keys) {
  auto& v = BoneAt(bone).scale;
  v.insert(v.end(), keys.begin(), keys.end());
  return *this;
}
Anim& Anim::Show(const std::string& slot, const std::vector<Pic>& keys) {
  auto& v = SlotAt(slot).attachment;
  v.insert(v.end(), keys.begin(), keys.end());
  return *this;
}
Anim& Anim::Color(const std::string& slot, const std::vector<Tint>& keys) {
  auto& v = SlotAt(slot).color;
  v.insert(v.end(), keys.begin(), keys.end());
  return *this;
}
Anim& Anim::Event(float t, const std::string& name) {
  events_.emplace_back(t, name);
  return *this;
}

engine::Json Anim::ToJson() const {
  using engine::Json;
  Json a = Json::object();
  a["duration"] = R(duration_);
  if (!bones_.empty()) {
    Json bones = Json::object();
    // The tracks are copied on purpose: they are sorted below, and this method may not change the
    // Anim.
    for (auto [name, tracks] : bones_) {
      Json b = Json::object();
      if (!tracks.rotate.empty()) {
        SortKeys(tracks.rotate);
        Json keys = Json::array();
        for (std::size_t i = 0; i < tracks.rotate.size(); ++i) {
          const Num& n = tracks.rotate[i];
          Json k = Json::object();
          PutTime(k, n.t);
          // Rotation rests at 0, so a key without a value means the setup angle.
          if (R(n.v) != 0) k["value"] = R(n.v);
          PutCurve(k, n.e, i + 1 == tracks.rotate.size());
          keys.push_back(k);
        }
        b["rotate"] = keys;
      }
      // Takes its own copy of the keys to sort. The rest value is 0 for a move and 1 for a scale,
      // and a part equal to it is left out: a scale of (1, 1.05) writes only y.
      auto pairs = [](std::vector<Two> v, float rest) {
        SortKeys(v);
        Json keys = Json::array();
        for (std::size_t i = 0; i < v.size(); ++i) {
          Json k = Json::object();
          PutTime(k, v[i].t);
          if (R(v[i].x) != rest) k["x"] = R(v[i].x);
          if (R(v[i].y) != rest) k["y"] = R(v[i].y);
          PutCurve(k, v[i].e, i + 1 == v.size());
          keys.push_back(k);
        }
        return keys;
      };
      if (!tracks.translate.empty()) b["translate"] = pairs(tracks.translate, 0);
      if (!tracks.scale.empty()) b["scale"] = pairs(tracks.scale, 1);
      bones[name] = b;
    }
    a["bones"] = bones;
  }
  if (!slots_.empty()) {
    Json slots = Json::object();
    for (auto [name, tracks] : slots_) {
      Json s = Json::object();
      if (!tracks.attachment.empty()) {
        SortKeys(tracks.attachment);
        Json keys = Json::array();
        for (const Pic& p : tracks.attachment) {
          Json k = Json::object();
          PutTime(k, p.t);
          // An empty name is written as an explicit null, so a key that hides the slot still says
          // so. Picture keys carry no curve, as they can only switch.
          k["name"] = p.name.empty() ? Json(nullptr) : Json(p.name);
          keys.push_back(k);
        }
        s["attachment"] = keys;
      }
      if (!tracks.color.empty()) {
        SortKeys(tracks.color);
        Json keys = Json::array();
        for (std::size_t i = 0; i < tracks.color.size(); ++i) {
          Json k = Json::object();
          PutTime(k, tracks.color[i].t);
          k["color"] = tracks.color[i].color;
          PutCurve(k, tracks.color[i].e, i + 1 == tracks.color.size());
          keys.push_back(k);
        }
        s["color"] = keys;
      }
      slots[name] = s;
    }
    a["slots"] = slots;
  }
  if (!events_.empty()) {
    // Sorted in a copy for the same reason as the tracks, with events at the same time kept in the
    // order they were added.
    auto events = events_;
    std::stable_sort(events.begin(), events.end(), [](auto& x, auto& y) { return x.first < y.first; });
    Json list = Json::array();
    for (auto& [t, name] : events) {
      Json e = Json::object();
      PutTime(e, t);
      e["name"] = name;
      list.push_back(e);
    }
    a["events"] = list;
  }
  return a;
}

// ---- helpers ----

std::vector<Num> Swing(float t0, float t1, float cycles, float amp, float base, float phase) {
  // Keys on the turning points joined by sine-like eases; the ends, when they are not turning
  // points themselves, join with half eases so the speed carries through a loop's seam.
  const float period = (t1 - t0) / cycles;
  const float kPi = 3.14159265f;
  auto value = [&](float t) { return base + amp * std::sin(2 * kPi * ((t - t0) / period + phase)); };
  // A sine turns a quarter and three quarters of the way through a cycle. Taking off 0.25 and
  // doubling makes those places whole numbers, so u is near 0 or 1 there. The margin absorbs float
  // error.
  auto turning = [&](float t) {
    float u = 2 * ((t - t0) / period + phase - 0.25f);
    return std::fabs(u - std::round(u)) < 1e-3f;
  };
  std::vector<float> times{t0};
  // Finds the first turning point at or after t0. fmod keeps the sign of its input, so a negative
  // result is moved on by half a period: with a period of 1 and a phase of 0.5, -0.25 becomes
  // 0.25.
  float first = std::fmod((0.25f - phase) * period, period / 2);
  if (first < 0) first += period / 2;
  // Turning points within a thousandth of either end are skipped, because both ends get keys of
  // their own. One swing from 0 to 1 gives the times 0, 0.25, 0.75 and 1.
  for (float t = t0 + first; t < t1 - 1e-3f; t += period / 2)
    if (t > t0 + 1e-3f) times.push_back(t);
  times.push_back(t1);
  std::vector<Num> keys;
  for (std::size_t i = 0; i < times.size(); ++i) {
    Ease e = Ease::Linear;
    if (i + 1 < times.size()) {
      bool a = turning(times[i]), b = turning(times[i + 1]);
      // The curve belongs to the stretch after its key. It starts slowly when leaving a turning
      // point and ends slowly when reaching one. For the times 0, 0.25, 0.75 and 1 that gives Out,
      // InOut and In.
      e = a && b ? Ease::InOut : a ? Ease::In : b ? Ease::Out : Ease::Linear;
    }
    keys.push_back({times[i], value(times[i]), e});
  }
  return keys;
}

std::vector<Two> SwingY(float t0, float t1, float cycles, float amp, float base, float phase, float x) {
  std::vector<Two> out;
  for (const Num& n : Swing(t0, t1, cycles, amp, base, phase)) out.push_back({n.t, x, n.v, n.e});
  return out;
}

std::vector<Two> Breath(float t0, float t1, float cycles, float amount, float phase) {
  std::vector<Two> out;
  // Half the amount as both swing and base keeps the value between 0 and the amount, and the
  // earlier phase starts it at 0. With 0.03, y goes from 1 to 1.03 while x goes from 1 to 0.985.
  for (const Num& n : Swing(t0, t1, cycles, amount / 2, amount / 2, phase - 0.25f))
    out.push_back({n.t, 1 - n.v / 2, 1 + n.v, n.e});
  return out;
}

std::vector<Num> Shiver(float t0, float t1, float step, float amp, float base) {
  std::vector<Num> keys{{t0, base, Ease::Linear}};
  int n = 1;
  // Stops half a step short of t1 to leave room for the settling key. The first shake goes towards
  // +amp, so a negative amp mirrors the motion. From 0.3 to 1.4 by 0.08 there are 13 shakes, the
  // last at 1.34.
  for (float t = t0 + step; t < t1 - step / 2; t += step, ++n) keys.push_back({t, base + (n % 2 ? amp : -amp), Ease::Linear});
  keys.push_back({t1, base, Ease::Linear});
  return keys;
}

std::vector<Two> Hops(float t0, float t1, int hops, float height) {
  std::vector<Two> keys;
  const float each = (t1 - t0) / float(hops);
  for (int i = 0; i < hops; ++i) {
    float s = t0 + each * float(i);
    keys.push_back({s, 0, 0, Ease::Out});
    // The top comes a little before the middle of each hop. The next hop's first key doubles as
    // the landing. Four hops from 0.3 to 1.9 take off at 0.3, 0.7, 1.1 and 1.5.
    keys.push_back({s + each * 0.45f, 0, height, Ease::In});
  }
  keys.push_back({t1, 0, 0, Ease::Linear});
  return keys;
}

std::vector<Two> HopSquash(float t0, float t1, int hops, float squash) {
  std::vector<Two> keys;
  const float each = (t1 - t0) / float(hops);
  for (int i = 0; i < hops; ++i) {
    float s = t0 + each * float(i);
    // Each hop starts squashed, stretches by a fifth of the way and is back at rest by four
    // fifths. With 0.06 that is 1.06 by 0.94, then 0.97 by 1.06, then 1 by 1.
    keys.push_back({s, 1 + squash, 1 - squash, Ease::Out});
    keys.push_back({s + each * 0.2f, 1 - squash / 2, 1 + squash, Ease::InOut});
    keys.push_back({s + each * 0.8f, 1, 1, Ease::In});
  }
  // The track ends squashed, so the caller has to add a later key that returns the scale to 1.
  keys.push_back({t1, 1 + squash, 1 - squash, Ease::Linear});
  return keys;
}

std::vector<Num> Reach(float t0, float t1, float t2, float t3, float v) {
  // The four times must rise. Equal values at t1 and t2 make the hold.
  return {{t0, 0}, {t1, v}, {t2, v}, {t3, 0}};
}

std::vector<Two> Reach2(float t0, float t1, float t2, float t3, float x, float y, float restX, float restY) {
  // The rest values default to 0, which suits a move. For a scale the caller must pass 1 and 1, or
  // the bone starts and ends shrunk to nothing.
  return {{t0, restX, restY}, {t1, x, y}, {t2, x, y}, {t3, restX, restY}};
}

std::vector<Pic> Alternate(float t0, float t1, float step, const std::string& a, const std::string& b, const std::string& after) {
  std::vector<Pic> keys;
  int n = 0;
  // The small margin keeps float drift from adding one more picture right before t1. From 0 to 1.6
  // by 0.2 there are eight pictures, the last at 1.4, and then the closing one.
  for (float t = t0; t < t1 - 1e-4f; t += step, ++n) keys.push_back({t, n % 2 ? b : a});
  keys.push_back({t1, after});
  return keys;
}

std::vector<Pic> Blink(float t, const std::string& open) { return {{t, "eyes/blink"}, {t + 0.12f, open}}; }

std::vector<Tint> FadeInOut(float t0, float t1, float fade) {
  // Needs at least twice the fade between t0 and t1. In a shorter span the two middle keys would
  // change places and the slot would not reach its hold.
  return {{t0, "#ffffff00"}, {t0 + fade, "#ffffffff"}, {t1 - fade, "#ffffffff"}, {t1, "#ffffff00"}};
}

}  // namespace catgen
