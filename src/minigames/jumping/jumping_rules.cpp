/*
 * Small calculations for a run that keep nothing between calls: the caller passes in score,
 * position and tuning and applies the result itself. Only EndLine reaches outside, for the
 * localized label.
 */
#include "minigames/jumping/jumping_rules.h"

#include <algorithm>
#include <cmath>

#include "framework/language/current_language.h"

namespace Jumping {

void Tuning::Fields(engine::FieldVisitor& v) {
  v.Field("startTime", startTime);
  v.Field("clockBonus", clockBonus);
  v.Field("clockEvery", clockEvery);
  v.Field("coinEvery", coinEvery);
  v.Field("speedUp", speedUp);
  v.Field("revivalSeconds", revivalSeconds);
  v.Field("revivalTime", revivalTime);
  v.Field("feelingSeconds", feelingSeconds);
  v.Field("feelingPoints", feelingPoints);
  v.Field("dirtSeconds", dirtSeconds);
  v.Field("dirtPoints", dirtPoints);
  v.Field("scroll", scroll);
  v.Field("marks", marks);
}

int RoundHalfEven(float value) { return int(std::nearbyint(double(value))); }

// The last row reached wins, so rows must stand in ascending x. With the default marks, score 85
// passes 50 and 80 but not 110 and gives 70.
std::optional<int> MarkThreshold(int score, const std::vector<engine::Vec2>& table) {
  std::optional<int> above;
  for (engine::Vec2 row : table)
    if (float(score) >= row.x) above = int(row.y);
  return above;
}

// Testing `every` first keeps a zero interval from dividing by zero; it simply turns the clocks
// off.
bool CarriesClock(int score, int every) { return every > 0 && score % every == 0; }

bool PaysCoin(int score, int every) { return every > 0 && score > 0 && score % every == 0; }

float DirtStep(float raw, float points) {
  if (raw >= points) return -points;
  return raw > 0 ? -raw : 0;
}

std::optional<Item::Side> TapSide(float worldX) {
  if (worldX < 0) return Item::Side::Left;
  if (worldX > 0) return Item::Side::Right;
  return std::nullopt;
}

// With horizontal 100, a fall to the left from x = 100 lands at -200, from x = -100 or 0 at -100.
float FallX(Item::Side side, float x, float horizontal) {
  if (side == Item::Side::Left) return x > 0 ? -2 * horizontal : -horizontal;
  return x < 0 ? 2 * horizontal : horizontal;
}

float ScrollStep(float scroll, float ratio) { return scroll / std::max(ratio, 1.0f); }


std::string EndLine(std::string_view key, int value, Language language) {
  return Localized(key, language) + " : <color=yellow>" + std::to_string(value) + "</color>";
}

}  // namespace Jumping
