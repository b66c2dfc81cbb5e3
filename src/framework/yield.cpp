#include "framework/yield.h"

namespace {
// Room for 500 distinct waits before the map grows.
std::unordered_map<float, engine::WaitForSeconds> Reserved() {
  std::unordered_map<float, engine::WaitForSeconds> m;
  m.reserve(500);
  return m;
}
}  // namespace

std::unordered_map<float, engine::WaitForSeconds> Yield::_timeInterval = Reserved();

// Map nodes never move, so the references handed out stay valid for the run.
const engine::WaitForSeconds& Yield::GetTime(float time) {
  auto [it, added] = _timeInterval.try_emplace(time, engine::WaitForSeconds{time});
  return it->second;
}
