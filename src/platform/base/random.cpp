/*
 * Draws integers and floats from one seeded generator, and holds the unowned pointer that the
 * static helpers draw through. Each draw advances the generator, so adding or reordering calls
 * changes the results that follow for a given seed.
 */
#include "platform/base/random.h"

#include <cassert>

namespace engine {

namespace {
Random* g_current = nullptr;
}

int Random::RangeInt(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one; the check above keeps its range from
  // being empty.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(gen_);
}

float Random::RangeFloat(float min, float max) {
  if (max < min) std::swap(min, max);
  // 24 bits of randomness over a closed interval so that both ends can come up.
  constexpr std::uint32_t kSteps = 1u << 24;
  // Floats hold every integer up to 2^24 exactly, and drawing kSteps itself gives t = 1.
  std::uniform_int_distribution<std::uint32_t> d(0, kSteps);
  float t = float(d(gen_)) / float(kSteps);
  return min + (max - min) * t;
}

Random& Random::Current() {
  assert(g_current && "no random source is current: make an engine first");
  return *g_current;
}

bool Random::HasCurrent() { return g_current != nullptr; }

void Random::SetCurrent(Random* r) { g_current = r; }

}  // namespace engine
