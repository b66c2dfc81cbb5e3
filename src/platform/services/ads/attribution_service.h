#pragma once
// The attribution service that ad revenue is reported to.
#include <string>

#include "platform/base/json.h"

namespace engine {

struct AdRevenueRecord {
  std::string source;  // which SDK earned it
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
  // The records reported lately, oldest first (for the dump and tests); empty when none are kept.
  virtual Json RecentRecords() const { return Json::array(); }
};

}  // namespace engine
