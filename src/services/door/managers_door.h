#pragma once
// The services' answer to the door of the screens below them: the run-wide ads and analytics
// managers, while they live.
#include "framework/services_door.h"

class ManagersDoor : public ServicesDoor {
 public:
  void ShowVideoReward(Callback<bool> action) override;
  void LogEventWithString(std::string_view eventName) override;
};
