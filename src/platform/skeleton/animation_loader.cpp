/*
 * Turns the JSON object of animations into AnimationData entries appended to the skeleton data.
 * Control goes down one level per reader, from animation to timeline to key, and bone and slot
 * names become indices on the way, so bones, slots and skins have to be loaded first. Bad input is
 * reported through the shared reader and costs only the piece it sits in. One lastTime per
 * animation is passed by reference through its readers and becomes the default duration. Keys and
 * events come out sorted by time, which the binary search in KeyIndexAt relies on.
 */
#include "platform/skeleton/animation_loader.h"

#include <algorithm>

namespace engine {

namespace {

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

Curve ReadCurve(const Json& key, const SkeletonJsonReader& reader, const std::string& where) {
  std::string name = reader.String(key, "curve", "linear", where);
  if (name == "linear") return Curve::Linear;
  if (name == "stepped") return Curve::Stepped;
  if (name == "easeIn") return Curve::EaseIn;
  if (name == "easeOut") return Curve::EaseOut;
  if (name == "easeInOut") return Curve::EaseInOut;
  // The key itself stays: a misspelt curve changes how the value moves, not which values are
  // reached.
  reader.Warn(where, "unknown curve " + Quoted(name) + " (linear, stepped, easeIn, easeOut, easeInOut); linear used");
  return Curve::Linear;
}

float ReadTime(const Json& key, const SkeletonJsonReader& reader, const std::string& where) {
  float time = reader.Number(key, "time", 0, where);
  if (time < 0) {
    reader.Warn(where, "negative time; 0 used");
    return 0;
  }
  return time;
}

// Reads a list of keys with `readKey` (which fills one key from one object); tracks the latest
// time for the animation's default duration.
template <class Key, class ReadKey>
std::vector<Key> ReadKeys(const Json& list, const SkeletonJsonReader& reader, const std::string& where, float& lastTime,
                          ReadKey readKey) {
  std::vector<Key> keys;
  if (!list.is_array()) {
    reader.Warn(where, "must be a list of keys; skipped");
    return keys;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Counted from 1 for whoever reads the warning, so list[0] is reported as key #1.
    std::string keyWhere = where + " key #" + std::to_string(i + 1);
    if (!list[i].is_object()) {
      reader.Warn(keyWhere, "must be an object; skipped");
      continue;
    }
    Key key;
    // The time is filled in here for each key type, which leaves readKey only the fields that
    // differ.
    key.time = ReadTime(list[i], reader, keyWhere);
    readKey(list[i], key, keyWhere);
    keys.push_back(std::move(key));
  }
  auto byTime = [](const Key& a, const Key& b) { return a.time < b.time; };
  // Checked before sorting so that the warning appears only when the order was really wrong.
  if (!std::is_sorted(keys.begin(), keys.end(), byTime)) {
    reader.Warn(where, "keys out of time order; sorted");
    // Stable, so keys that share a time keep their file order. KeyIndexAt picks the last key at or
    // before a time, so of two keys at 1 s the one written later takes effect from 1 s on, while
    // the earlier one is still what the values before 1 s move towards.
    std::stable_sort(keys.begin(), keys.end(), byTime);
  }
  // The list is in order by now, so its last key has the latest time; an empty list leaves
  // lastTime as it was.
  if (!keys.empty()) lastTime = std::max(lastTime, keys.back().time);
  return keys;
}

BoneTimeline ReadBoneTimeline(int bone, const Json& j, const SkeletonJsonReader& reader, const std::string& where,
                              float& lastTime) {
  BoneTimeline timeline;
  timeline.bone = bone;
  reader.CheckKeys(j, {"rotate", "translate", "scale"}, where);
  // A missing field leaves its list empty, and sampling an empty list gives back the caller's
  // setup value.
  if (auto it = j.find("rotate"); it != j.end()) {
    timeline.rotate = ReadKeys<FloatKey>(*it, reader, where + " rotate", lastTime,
                                         [&](const Json& k, FloatKey& key, const std::string& w) {
                                           reader.CheckKeys(k, {"time", "value", "curve"}, w);
                                           key.value = reader.Number(k, "value", 0, w);
                                           key.curve = ReadCurve(k, reader, w);
                                         });
  }
  // Shared by translate and scale, which differ only in what a missing axis means. The fallback
  // has to be the value that changes nothing: 0 for translate, which is added to the setup pose,
  // and 1 for scale, which multiplies it. A scale key with only x = 2 therefore doubles the width
  // and keeps the setup height.
  auto vec2Keys = [&](const char* field, float fallback) {
    std::vector<Vec2Key> keys;
    if (auto it = j.find(field); it != j.end()) {
      keys = ReadKeys<Vec2Key>(*it, reader, where + " " + field, lastTime,
                               [&](const Json& k, Vec2Key& key, const std::string& w) {
                                 reader.CheckKeys(k, {"time", "x", "y", "curve"}, w);
                                 key.value = {reader.Number(k, "x", fallback, w), reader.Number(k, "y", fallback, w)};
                                 key.curve = ReadCurve(k, reader, w);
                               });
    }
    return keys;
  };
  timeline.translate = vec2Keys("translate", 0);
  timeline.scale = vec2Keys("scale", 1);
  return timeline;
}

// Searches each skin rather than one, because the skin worn while the animation plays can change
// after loading.
bool AnySkinHas(const SkeletonData& data, int slot, const std::string& name) {
  for (const Skin& skin : data.skins) {
    if (skin.GetAttachment(slot, name)) return true;
  }
  return false;
}

SlotTimeline ReadSlotTimeline(int slot, const Json& j, const SkeletonData& data, const SkeletonJsonReader& reader,
                              const std::string& where, float& lastTime) {
  SlotTimeline timeline;
  timeline.slot = slot;
  // The slot index must be valid here; ReadAnimation has already turned away unknown slots. A
  // colour key without a colour falls back to this one, so it brings the slot back to its setup
  // look.
  const Color setup = data.slots[slot].color;
  reader.CheckKeys(j, {"attachment", "color"}, where);
  if (auto it = j.find("attachment"); it != j.end()) {
    timeline.attachment = ReadKeys<AttachmentKey>(
        *it, reader, where + " attachment", lastTime, [&](const Json& k, AttachmentKey& key, const std::string& w) {
          reader.CheckKeys(k, {"time", "name"}, w);
          key.name = reader.String(k, "name", "", w);
          // An empty name is a request to clear the slot, so it is not looked up. An unknown name
          // is only warned about and the key is kept.
          if (!key.name.empty() && !AnySkinHas(data, slot, key.name)) {
            reader.Warn(w, "attachment " + Quoted(key.name) + " is in no skin for this slot");
          }
        });
  }
  if (auto it = j.find("color"); it != j.end()) {
    timeline.color = ReadKeys<ColorKey>(*it, reader, where + " color", lastTime,
                                        [&](const Json& k, ColorKey& key, const std::string& w) {
                                          reader.CheckKeys(k, {"time", "color", "curve"}, w);
                                          key.value = reader.ColorField(k, "color", setup, w);
                                          key.curve = ReadCurve(k, reader, w);
                                        });
  }
  return timeline;
}

std::vector<EventData> ReadEvents(const Json& list, const SkeletonJsonReader& reader, const std::string& where,
                                  float& lastTime) {
  std::vector<EventData> events;
  if (!list.is_array()) {
    reader.Warn(where, "must be a list; skipped");
    return events;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& j = list[i];
    std::string w = where + " #" + std::to_string(i + 1);
    if (!j.is_object()) {
      reader.Warn(w, "must be an object; skipped");
      continue;
    }
    reader.CheckKeys(j, {"time", "name", "int", "float", "string"}, w);
    EventData event;
    event.name = reader.String(j, "name", "", w);
    // Tested before the other fields are read, so a nameless event neither enters the list nor
    // extends lastTime.
    if (event.name.empty()) {
      reader.Warn(w, "has no name; skipped");
      continue;
    }
    event.time = ReadTime(j, reader, w);
    event.intValue = reader.Integer(j, "int", 0, w);
    event.floatValue = reader.Number(j, "float", 0, w);
    event.stringValue = reader.String(j, "string", "", w);
    events.push_back(std::move(event));
  }
  // Stable, so events at the same moment keep their file order, which is also the order
  // AnimationState walks them in. Unlike keys, events out of order are sorted without a warning.
  std::stable_sort(events.begin(), events.end(), [](const EventData& a, const EventData& b) { return a.time < b.time; });
  if (!events.empty()) lastTime = std::max(lastTime, events.back().time);
  return events;
}

// Calls readOne with each name and value of an object field, passing over comment entries. A
// missing field is normal and stays silent; a field of another type is warned about and skipped.
template <class ReadOne>
void ForEachNamed(const Json& j, const char* field, const std::string& where, const SkeletonJsonReader& reader,
                  ReadOne readOne) {
  auto it = j.find(field);
  if (it == j.end()) return;
  if (!it->is_object()) {
    reader.Warn(where, std::string("\"") + field + "\" must be an object by name; skipped");
    return;
  }
  for (const auto& [name, value] : it->items()) {
    if (SkeletonJsonReader::IsComment(name)) continue;
    readOne(name, value);
  }
}

// Returns false only when the value is not an object. Other faults drop a bone, slot, key or event
// and still give a usable animation.
bool ReadAnimation(const std::string& name, const Json& j, const SkeletonData& data, const SkeletonJsonReader& reader,
                   AnimationData& animation) {
  std::string where = "animation " + Quoted(name);
  if (!j.is_object()) {
    reader.Warn(where, "must be an object; skipped");
    return false;
  }
  reader.CheckKeys(j, {"duration", "bones", "slots", "events"}, where);
  animation.name = name;
  float lastTime = 0;
  ForEachNamed(j, "bones", where, reader, [&](const std::string& boneName, const Json& value) {
    std::string w = where + " bone " + Quoted(boneName);
    int bone = data.FindBoneIndex(boneName);
    // The lambda returns void, so this form warns and leaves in one statement; the loop then goes
    // on with the next name.
    if (bone < 0) return reader.Warn(w, "unknown bone; skipped");
    if (!value.is_object()) return reader.Warn(w, "must be an object; skipped");
    animation.bones.push_back(ReadBoneTimeline(bone, value, reader, w, lastTime));
  });
  ForEachNamed(j, "slots", where, reader, [&](const std::string& slotName, const Json& value) {
    std::string w = where + " slot " + Quoted(slotName);
    int slot = data.FindSlotIndex(slotName);
    if (slot < 0) return reader.Warn(w, "unknown slot; skipped");
    if (!value.is_object()) return reader.Warn(w, "must be an object; skipped");
    animation.slots.push_back(ReadSlotTimeline(slot, value, data, reader, w, lastTime));
  });
  if (auto it = j.find("events"); it != j.end()) animation.events = ReadEvents(*it, reader, where + " event", lastTime);

  // Has to come after the bones, slots and events, since each of them may raise lastTime. With the
  // last key at 2 s and an event at 2.5 s the default is 2.5; with neither it is 0, a pose without
  // length.
  animation.duration = lastTime;
  if (j.contains("duration")) {
    float duration = reader.Number(j, "duration", lastTime, where);
    if (duration < 0) {
      reader.Warn(where, "negative duration; the last key time used");
    } else {
      if (duration < lastTime) {
        reader.Warn(where, "keys or events after the duration are never reached");
      }
      // A longer duration than the last key is accepted silently: the final values are simply held
      // until the end.
      animation.duration = duration;
    }
  }
  // Events past the end would never fire; they happen at the end instead.
  for (EventData& event : animation.events) event.time = std::min(event.time, animation.duration);
  return true;
}

}  // namespace

// Adds to data.animations without clearing it. Growing the vector can move its elements, so
// loading must be finished before pointers to them are handed out.
void LoadAnimations(const Json& animations, SkeletonData& data, const SkeletonJsonReader& reader) {
  if (!animations.is_object()) {
    reader.Warn("animations", "must be an object of animations by name; ignored");
    return;
  }
  for (const auto& [name, value] : animations.items()) {
    if (SkeletonJsonReader::IsComment(name)) continue;
    AnimationData animation;
    if (ReadAnimation(name, value, data, reader, animation)) data.animations.push_back(std::move(animation));
  }
}

}  // namespace engine
