#pragma once
// The driver's script language: one command a line, '#' starts a comment.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/json.h"

namespace app {

enum class CommandKind {
  Wait, Frames, Clock, Press, Move, Release, Tap, Drag, Click, StoreGet, StoreSet, StoreDelete,
  FocusLost, FocusGained, Tree, Dump, Screenshot, Quit, Restart, Expect, Ads, Consent, Gate, If, Repeat, End,
  SaveExport, SaveImport
};

// Numbers a script may give: pointer positions inside the 1080 x 1920 layout, and at most an
// hour of game time per command, so a typo cannot run for days or overflow a frame count.
inline constexpr float kMaxScriptSeconds = 3600;
inline constexpr int kMaxScriptFrames = 216000;  // an hour at 60 frames a second
inline constexpr int kMaxRepeats = 10000;

struct Command {
  CommandKind kind = CommandKind::Dump;
  int line = 0;
  std::vector<float> numbers;  // coordinates, seconds, counts
  engine::Ticks ticks = 0;     // clock
  std::string text;            // path, key, file
  std::string storeType;       // int | float | string
  std::string value;           // store set value, as written
  int storeInt = 0;            // store set KEY int VALUE
  float storeFloat = 0;        // store set KEY float VALUE
  std::string op;              // expect, if; ads: the action or the answer's name; consent: the choice; gate: the action
  std::array<bool, 10> purposes{};  // consent custom: TCF purposes 1..10
  engine::Json expected;       // expect, if
  int repeats = 0;             // repeat
  // if: the one command run when the comparison holds; repeat: the commands up to its `end`
  // (the driver gathers them).
  std::vector<Command> body;
};

// Parses one line; nullopt with an empty `error` for blank and comment lines, nullopt with a
// message for a bad line. `if PATH OP VALUE COMMAND` runs COMMAND when the dump's value compares
// as `expect` would (VALUE is one word); `repeat N` ... `end` runs the lines between N times.
std::optional<Command> ParseLine(std::string_view line, int lineNumber, std::string& error);

}  // namespace app
