#pragma once
// Experience and levels: the level table and the rule that turns experience into levels.
// The rule is a pure function so the profile panel can animate exactly what GameManager saves.
#include <cstdint>
#include <vector>

// One level: the experience needed to leave it and the coins paid on arriving at it.
struct Level {
  std::int32_t exp = 0;
  std::int32_t reward = 0;
};

// The level table; entry i describes level index i.
struct DataLevel {
  std::vector<Level> levels;
};

struct LevelRuleResult {
  int level = 0;        // level index after the call
  float exp = 0;        // experience within that level after the call
  bool levelUp = false;
  int reward = 0;       // coins earned by the call (the reward of the level reached)
};

// Adds `value` to `exp` at `level`. At most one level is gained per call; the surplus stays in
// the experience. At the last level the experience is capped at that level's threshold.
// `level` must be a valid index of a non-empty table.
LevelRuleResult ApplyLevelRule(const DataLevel& table, int level, float exp, float value);
