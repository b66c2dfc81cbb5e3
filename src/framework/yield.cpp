#include "framework/yield.h"

namespace {
// Room for 500 distinct waits before the maps grow.
template <class Map>
Map Reserved() {
  Map m;
  m.reserve(500);
  return m;
}
}  // namespace

std::unordered_map<float, engine::WaitForSeconds> Yield::_timeInterval =
    Reserved<std::unordered_map<float, engine::WaitForSeconds>>();
std::unordered_map<float, engine::WaitForSecondsRealtime> Yield::_timeReal =
    Reserved<std::unordered_map<float, engine::WaitForSecondsRealtime>>();

// Map nodes never move, so the references handed out stay valid for the run.
const engine::WaitForSeconds& Yield::GetTime(float time) {
  auto [it, added] = _timeInterval.try_emplace(time, engine::WaitForSeconds{time});
  return it->second;
}

const engine::WaitForSecondsRealtime& Yield::GetRealTime(float time) {
  auto [it, added] = _timeReal.try_emplace(time, engine::WaitForSecondsRealtime{time});
  return it->second;
}
