#pragma once
// The rewarded video and the analytics events for the screens that cannot see the services
// library (the town's panels and popups in shared): the services put a door beside their
// managers in the run-wide template. Without one a video never pays and an event is dropped,
// as when the services themselves decline.
#include <string_view>

#include "framework/callback.h"
#include "framework/singleton.h"

class ServicesDoor : public Singleton<ServicesDoor> {
 public:
  // The ads' rewarded-video contract: true at most once, after the reward; no call at all when
  // the video is closed early, fails to show or there is no network; false when none became
  // ready in the wait.
  virtual void ShowVideoReward(Callback<bool> action) = 0;
  // Sends `eventName` upper-cased; dropped while the analytics cannot send.
  virtual void LogEventWithString(std::string_view eventName) = 0;

  // Through the scene's door, or dropped when there is none.
  static void VideoReward(Callback<bool> action);
  static void LogEvent(std::string_view eventName);
};
