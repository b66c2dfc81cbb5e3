#pragma once
// The game's one seedable source of random numbers. Integer ranges exclude the upper bound,
// real ranges include it. Each Engine owns one; the static helpers use the current engine's.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5EEDu) : gen_(seed) {}
  void Seed(std::uint64_t seed) { gen_.seed(seed); }

  // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int RangeInt(int minInclusive, int maxExclusive);
  // [min, max], both ends reachable.
  float RangeFloat(float min, float max);
  float Value() { return RangeFloat(0.0f, 1.0f); }

  // The running engine's source; asserts when there is none.
  static Random& Current();
  static bool HasCurrent();
  static void SetCurrent(Random* r);
  static int Range(int minInclusive, int maxExclusive) { return Current().RangeInt(minInclusive, maxExclusive); }
  static float Range(float min, float max) { return Current().RangeFloat(min, max); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
