/*
 * Records ad revenue in a short in-memory list first and then as a line of the events file, so a
 * failing file costs nothing in memory.
 */
#include "platform/services/ads/local_attribution.h"

#include <fstream>

#include "platform/base/log.h"

namespace engine {

LocalAttribution::LocalAttribution(Clock& clock, std::string eventsFile)
    : clock_(clock), eventsFile_(std::move(eventsFile)) {}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& r) {
  Json params = {{"source", r.source},   {"revenue", r.revenue}, {"currency", r.currency},
                 {"network", r.network}, {"adUnit", r.adUnit},   {"placement", r.placement}};
  Json record = {{"time", DateTime::Format(clock_.Now())}, {"name", "ad_revenue"}, {"params", params}};
  recent_.push_back(record);
  // The 51st record pushes out the oldest; the file keeps its line.
  if (recent_.size() > kRecentKept) recent_.pop_front();
  if (eventsFile_.empty() || fileFailed_) return;
  std::ofstream out(eventsFile_, std::ios::app | std::ios::binary);
  if (out) out << record.dump() << '\n';
  // Buffered text may fail only when flushed, so the stream is tested after this; a failed open
  // shows there too.
  out.flush();
  if (!out) {
    fileFailed_ = true;
    Log::Warning("Attribution: cannot append to " + eventsFile_ + "; ad revenue is kept in memory only");
  }
}

Json LocalAttribution::RecentRecords() const {
  Json list = Json::array();
  for (const Json& r : recent_) list.push_back(r);
  return list;
}

}  // namespace engine
