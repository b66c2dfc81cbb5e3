/*
 * Works out the level, experience and reward that follow from a gain, leaving saving and paying to
 * the caller.
 */
#include "core/level_rule.h"

#include <cassert>

LevelRuleResult ApplyLevelRule(const DataLevel& table, int level, float exp, float value) {
  assert(!table.levels.empty() && level >= 0 && level < int(table.levels.size()));
  LevelRuleResult r;
  r.level = level;
  float e = exp + value;
  float threshold = float(table.levels[std::size_t(level)].exp);
  if (e < threshold) {
    r.exp = e;
    return r;
  }
  if (level >= int(table.levels.size()) - 1) {
    r.exp = threshold;
    return r;
  }
  // With thresholds 100 and 150, level 0 at 90 plus 30 makes 120: level 1 with experience 20 and
  // the reward of entry 1.
  r.level = level + 1;
  r.exp = e - threshold;
  r.levelUp = true;
  r.reward = table.levels[std::size_t(level + 1)].reward;
  return r;
}
