/*
 * Gives skeleton tests three things to work with: a log they can search, a fixed skeleton as JSON
 * text, and a builder that makes skeleton data straight in memory without parsing. The capture
 * object makes its own log the current one while it lives, so it has to exist before the code
 * whose messages a test wants to inspect. The JSON suits tests that need bones, skins and curves,
 * the builder those that care only about durations and event times.
 */
#pragma once
// Helpers for the skeleton tests: a log that can be inspected, and small skeleton data.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_loader.h"

namespace engine::testing {

// Routes warnings into a private log for the lifetime of the object.
class LogCapture {
 public:
  LogCapture() { Log::SetCurrent(&log_); }
  // The current log becomes null, not the log that was current before, so two captures must not
  // overlap: the first to end would cut off the other.
  ~LogCapture() { Log::SetCurrent(nullptr); }
  // Log holds the address of this object's log_, and a copy's destructor would clear the current
  // log while the original still needs it.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Matches any substring of a warning's text. Errors and other levels don't count, and an empty
  // part matches the first warning found.
  bool HasWarning(std::string_view part) const {
    for (const LogEntry& e : log_.Entries()) {
      if (e.level == LogLevel::Warning && e.message.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::size_t WarningCount() const {
    std::size_t n = 0;
    for (const LogEntry& e : log_.Entries()) n += e.level == LogLevel::Warning;
    return n;
  }
  std::string All() const {
    std::string s;
    for (const LogEntry& e : log_.Entries()) s += e.message + "\n";
    return s;
  }

 private:
  Log log_{1024};
};

// A small cat: a rotated, non-uniformly scaled body carrying the head, clothes skins, two
// dirt-mark slots and a few animations.
inline constexpr std::string_view kCatSkeleton = R"({
  "images": "art/cat",
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "x": 10, "rotation": 90, "scaleX": 2, "scaleY": 3 },
    { "name": "head", "parent": "body", "x": 1, "y": 1, "rotation": 30 },
    { "name": "tail", "parent": "root", "x": -5 }
  ],
  "slots": [
    { "name": "tail", "bone": "tail", "attachment": "tail" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "shirt", "bone": "body", "attachment": "shirt" },
    { "name": "head", "bone": "head", "attachment": "head", "color": "#ff000080" },
    { "name": "TURNON-d1", "bone": "body" },
    { "name": "TURNON-d2", "bone": "body" }
  ],
  "skins": {
    "default": {
      "tail": { "tail": { "width": 2, "height": 8 } },
      "head": { "head": { "x": 1, "width": 4, "height": 4 }, "head_blink": { "width": 4, "height": 4 } },
      "TURNON-d1": { "cat_dirty/d1": { "width": 1, "height": 1 } },
      "TURNON-d2": { "cat_dirty/d2": { "width": 1, "height": 1 } }
    },
    "Body/Body": { "body": { "body": { "image": "art/cat/body/plain.svg", "width": 6, "height": 5 } } },
    "Body/Striped": { "body": { "body": { "image": "art/cat/body/striped.svg", "width": 6, "height": 5 } } },
    "Ao_Nhatam/Bath": { "shirt": { "shirt": { "image": "art/cat/bath_robe.svg", "width": 6, "height": 4 } } }
  },
  "animations": {
    "wag": {
      "bones": {
        "tail": { "rotate": [ { "time": 0.5, "value": 10 }, { "time": 1, "value": 30, "curve": "stepped" },
                              { "time": 2, "value": 50 } ] }
      }
    },
    "grow": {
      "bones": {
        "body": { "scale": [ { "x": 1, "y": 1, "curve": "easeIn" }, { "time": 1, "x": 2, "y": 3 } ],
                  "translate": [ {}, { "time": 1, "x": 4, "y": -2 } ] }
      }
    },
    "blink": {
      "duration": 1,
      "slots": {
        "head": { "attachment": [ { "time": 0.5, "name": "head_blink" }, { "time": 0.6, "name": "head" } ],
                  "color": [ { "color": "#ffffff" }, { "time": 1, "color": [0, 0, 0, 0] } ] }
      },
      "events": [ { "time": 0.5, "name": "blinked" } ]
    }
  }
})";

// Data with one bone and, per animation, a duration and event times (events named "e<time>").
struct AnimTiming {
  std::string name;
  float duration;
  std::vector<float> eventTimes;
};

// Durations and events are taken as given, neither sorted nor checked against each other, so a
// test can place an event at or past the end.
inline std::shared_ptr<const SkeletonData> MakeTimingData(const std::vector<AnimTiming>& timings) {
  auto data = std::make_shared<SkeletonData>();
  data->name = "timing";
  BoneData root;
  root.name = "root";
  data->bones.push_back(root);
  data->skins.emplace_back("default");
  for (const AnimTiming& timing : timings) {
    AnimationData a;
    a.name = timing.name;
    a.duration = timing.duration;
    for (float t : timing.eventTimes) {
      std::string label = std::to_string(t);
      // std::to_string writes six decimals: 0.5 gives "0.500000", cut here to "0.5", and 10 gives
      // "10.000000", cut to "10.". The point stops the search, so zeros of the whole part survive.
      label.erase(label.find_last_not_of('0') + 1);
      // Whole numbers lose the point left over, so time 10 names its event "e10".
      if (label.back() == '.') label.pop_back();
      EventData event;
      event.time = t;
      event.name = "e" + label;
      a.events.push_back(event);
    }
    data->animations.push_back(std::move(a));
  }
  return data;
}

}  // namespace engine::testing
