#pragma once
// Ad revenue kept on this machine: each record becomes one line of the local events file
// ({"time", "name": "ad_revenue", "params"}) and stays in memory for the dump. Nothing is sent.
#include <deque>
#include <string>

#include "platform/base/clock.h"
#include "platform/services/ads/attribution_service.h"

namespace engine {

class LocalAttribution : public AttributionService {
 public:
  static constexpr std::size_t kRecentKept = 50;

  LocalAttribution(Clock& clock, std::string eventsFile);
  void TrackAdRevenue(const AdRevenueRecord& record) override;
  Json RecentRecords() const override;

 private:
  Clock& clock_;
  std::string eventsFile_;
  bool fileFailed_ = false;  // warned once
  std::deque<Json> recent_;
};

}  // namespace engine
