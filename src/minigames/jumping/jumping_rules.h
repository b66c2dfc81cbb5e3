#pragma once
// The rules of a run that need no scene: the tuning the scene file gives, how numbers are shown,
// which steps carry a mark or a clock, what a point pays, where a tap and a fall go.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/language/language.h"

#include "minigames/jumping/item.h"
#include "platform/base/math.h"
#include "platform/scene/fields.h"

namespace Jumping {

// Editor data of the controller, with the game's own values as defaults.
struct Tuning {
  float startTime = 30;       // seconds on the clock at the start
  float clockBonus = 3;       // seconds a clock on a step adds
  int clockEvery = 7;         // a step dealt at a score that is a multiple of this carries a clock
  int coinEvery = 10;         // every this many points pay a coin
  float speedUp = 0.1f;       // the countdown runs this much faster at each paid point
  float revivalSeconds = 3;   // the revival offer's countdown
  float revivalTime = 15;     // seconds on the clock at least after a revival
  float feelingSeconds = 1;   // play raises the feeling need by feelingPoints this often
  float feelingPoints = 5;
  float dirtSeconds = 30;     // and takes dirtPoints of cleanliness this often
  float dirtPoints = 1;
  float scroll = 0.45f;       // the background's offset moves this much a jump on a 16:9 screen
  // From score x on, a roll (0..99) above y shows the mark; below the first row, never.
  std::vector<engine::Vec2> marks{{50, 80}, {80, 70}, {110, 50}};

  void Fields(engine::FieldVisitor& v);
};

// The nearest whole number, halves to the even one: 2.5 shows 2, 3.5 shows 4.
int RoundHalfEven(float value);
// The roll a step dealt at `score` must beat to show the mark; none below the table's first row.
std::optional<int> MarkThreshold(int score, const std::vector<engine::Vec2>& table);
// Whether a step dealt at `score` carries a clock (0 counts: a fall before the first point).
bool CarriesClock(int score, int every);
// Whether reaching `score` pays a coin.
bool PaysCoin(int score, int every);
// What the dirt step adds to a raw cleanliness (0..100): `points` off, never below 0.
float DirtStep(float raw, float points);
// The side a tap at world x jumps to; none for a tap on the middle line.
std::optional<Item::Side> TapSide(float worldX);
// Where a fall to `side` from x lands across: over to the far side when it crosses the tower.
float FallX(Item::Side side, float x, float horizontal);
// How far the background scrolls a jump: less on a screen taller than the layout.
float ScrollStep(float scroll, float ratio);

// The end panel's lines: "Score : 12" and "HighScore : 30" with the number in yellow.
inline constexpr const char* kEndScoreKey = "jumping.end.score";
inline constexpr const char* kEndBestKey = "jumping.end.best";
std::string EndLine(std::string_view key, int value, Language language);

}  // namespace Jumping
