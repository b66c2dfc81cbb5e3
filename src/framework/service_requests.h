#pragma once
// What the screens below the services library (the shared panels and popups) ask of the outside
// services: an analytics event and a rewarded video. The services library opens these doors
// when its components are registered, each a plain forward to its manager of the moment; a door
// that was never opened (a test of the shared screens alone) drops the event and never answers
// the video, as a request with no network is never answered.
#include <functional>
#include <string_view>

#include "framework/callback.h"

struct ServiceRequests {
  struct Doors {
    std::function<void(std::string_view eventName)> logEvent;
    std::function<void(Callback<bool> result)> showVideoReward;
  };

  // Opens the doors; gives back the ones open before, so a test can put them back.
  static Doors Open(Doors doors);

  // Sends an event (upper-cased by the analytics manager), when the analytics manager exists.
  static void LogEventWithString(std::string_view eventName);
  // Asks for a rewarded video; `result` hears true once the reward is earned (the rewarded
  // video's contract).
  static void ShowVideoReward(Callback<bool> result);

 private:
  static inline Doors _doors;
};
