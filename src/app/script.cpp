/*
 * Turns one line of a driver script into a Command, or says why it cannot. ParseLine cuts off the
 * comment, splits the rest into words and looks the first one up in a table; commands that take
 * only numbers are counted and range-checked from that table, the others go through a switch. A
 * blank line and a bad one both give nullopt, so a caller must look at the error text, which stays
 * empty only for the blank line. Nothing is carried from one line to the next: a repeat and its
 * end come out as two separate commands.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/ad_options.h"
#include "app/excerpt.h"
#include "platform/scene/ui/canvas.h"
#include "platform/base/std_compat.h"

namespace app {

namespace {

// Quotes mean nothing here: "New Day" in quotes becomes two words, so arguments that may hold
// spaces are taken with Rest instead.
std::vector<std::string> Split(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Every script number that may have a fraction is read here; store ints are read as ints.
bool ToFloat(const std::string& s, float& out) { return engine::ParseFloat(s, out) && std::isfinite(out); }

// Everything after the first `skip` words, as written.
std::string Rest(std::string_view line, int skip) {
  // Skips by the same whitespace rule as Split, so the counts agree, but keeps the spacing inside
  // the remainder: four words skipped from `store set k string a  b` leave `a  b` with both
  // spaces.
  std::size_t i = 0;
  for (int w = 0; w < skip; ++w) {
    while (i < line.size() && std::isspace((unsigned char)line[i])) ++i;
    while (i < line.size() && !std::isspace((unsigned char)line[i])) ++i;
  }
  while (i < line.size() && std::isspace((unsigned char)line[i])) ++i;
  std::string_view r = line.substr(i);
  while (!r.empty() && std::isspace((unsigned char)r.back())) r.remove_suffix(1);
  return std::string(r);
}

// The values one numeric argument may take, from 0 up to `max`.
struct NumberRange {
  // Names the argument in the out-of-range message.
  const char* what;
  float max;
  bool whole;
};

// Both ends of a range are allowed. The table below points at these objects, so one range can
// serve several arguments, as x and y do twice in drag.
constexpr NumberRange kX{"x", engine::kLayoutWidth, false};
constexpr NumberRange kY{"y", engine::kLayoutHeight, false};
constexpr NumberRange kSeconds{"seconds", kMaxScriptSeconds, false};
constexpr NumberRange kFrameCount{"frames", float(kMaxScriptFrames), true};
constexpr NumberRange kRepeatCount{"repeats", float(kMaxRepeats), true};

// As many as the longest command, drag, needs; a command with more numbers needs this raised.
constexpr int kMaxNumbers = 5;

// How a command is written: its name and the numbers that follow it.
struct CommandShape {
  const char* name;
  CommandKind kind;
  int numbers;  // how many numeric arguments, -1 for commands parsed by hand
  // One range for each of the `numbers` arguments, in the order written. ReadNumbers dereferences
  // that many, so none of them may be left null; the unused rest are.
  const NumberRange* ranges[kMaxNumbers];
};

// For store, focus and save the kind here is only a starting point, which ParseLine replaces once
// it has read the second word. An entry with -1 also needs its own case in ParseLine's switch, or
// every use of it ends in the argument-count error.
const CommandShape kCommands[] = {
    {"wait", CommandKind::Wait, 1, {&kSeconds}},
    {"frames", CommandKind::Frames, 1, {&kFrameCount}},
    {"clock", CommandKind::Clock, -1, {}},
    {"press", CommandKind::Press, 2, {&kX, &kY}},
    {"move", CommandKind::Move, 2, {&kX, &kY}},
    {"release", CommandKind::Release, 2, {&kX, &kY}},
    {"tap", CommandKind::Tap, 2, {&kX, &kY}},
    {"drag", CommandKind::Drag, 5, {&kX, &kY, &kX, &kY, &kSeconds}},
    {"click", CommandKind::Click, -1, {}},
    {"store", CommandKind::StoreGet, -1, {}},
    {"focus", CommandKind::FocusLost, -1, {}},
    {"tree", CommandKind::Tree, 0, {}},
    {"dump", CommandKind::Dump, 0, {}},
    {"screenshot", CommandKind::Screenshot, -1, {}},
    {"quit", CommandKind::Quit, 0, {}},
    {"restart", CommandKind::Restart, 0, {}},
    {"expect", CommandKind::Expect, -1, {}},
    {"ads", CommandKind::Ads, -1, {}},
    {"consent", CommandKind::Consent, -1, {}},
    {"gate", CommandKind::Gate, -1, {}},
    {"if", CommandKind::If, -1, {}},
    {"repeat", CommandKind::Repeat, 1, {&kRepeatCount}},
    {"end", CommandKind::End, 0, {}},
    {"save", CommandKind::SaveExport, -1, {}},
};

constexpr const char* kComparisons[] = {"==", "!=", "<=", ">=", "<", ">"};

// The comparison of `expect` and `if`: PATH OP, then the value as written (JSON, or a bare word
// taken as a string).
bool ReadComparison(const std::string& path, const std::string& op, const std::string& value, Command& c,
                    std::string& error) {
  bool known = false;
  for (auto* k : kComparisons) known |= op == k;
  if (!known) {
    error = "unknown comparison " + Excerpt(op);
    return false;
  }
  c.text = path;
  c.op = op;
  // Parsed without exceptions, so text that is not JSON comes back discarded and is kept as a
  // plain string. Thus 5 compares as a number and true as a boolean, while Kitchen needs no
  // quotes.
  auto j = engine::Json::parse(value, nullptr, false);
  if (j.is_discarded()) j = value;
  c.expected = j;
  return true;
}

// What `ads ACTION` does to the ad on screen.
constexpr const char* kAdActions[] = {"close", "finish", "end", "close-early"};

// "1,3,4": purposes 1..10, each at most once.
bool ReadPurposes(const std::string& list, std::array<bool, 10>& out) {
  std::size_t start = 0;
  // `<=` rather than `<` lets an empty list or a trailing comma produce one empty item, which the
  // number parse refuses: "1,3," fails instead of passing as "1,3".
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    int n = 0;
    auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), n);
    // The end-pointer test refuses leftovers such as "3x", and the range test must come before the
    // lookup in `out`, which n - 1 indexes. On false, `out` may already hold the earlier purposes,
    // so the caller must drop it.
    if (ec != std::errc() || p != item.data() + item.size() || n < 1 || n > 10 || out[std::size_t(n - 1)]) return false;
    out[std::size_t(n - 1)] = true;
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
  return false;
}

// Formats a range bound the way a script writes it: 3600, not 3600.000000.
std::string Bound(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", double(v));
  return buf;
}

// Reads the numeric arguments into `c`; false with a message when one is not a number or
// lies outside its range.
bool ReadNumbers(const std::vector<std::string>& words, const CommandShape& shape, Command& c, std::string& error) {
  // The caller has already matched the word count to the shape, which keeps the index i + 1 (past
  // the command's name) inside `words`.
  for (int i = 0; i < shape.numbers; ++i) {
    const std::string& word = words[std::size_t(i) + 1];
    const NumberRange& range = *shape.ranges[i];
    float f;
    if (!ToFloat(word, f)) {
      error = words[0] + ": not a number: " + Excerpt(word);
      return false;
    }
    if (range.whole && std::floor(f) != f) {
      error = words[0] + ": not a whole number: " + Excerpt(word);
      return false;
    }
    if (f < 0 || f > range.max) {
      error = words[0] + ": " + range.what + " must lie in 0.." + Bound(range.max) + ", not " + Excerpt(word);
      return false;
    }
    c.numbers.push_back(f);
  }
  return true;
}

}  // namespace

std::optional<Command> ParseLine(std::string_view raw, int lineNumber, std::string& error) {
  error.clear();
  std::string_view line = raw;
  if (auto hash = line.find('#'); hash != std::string_view::npos) {
    // A '#' inside a quoted expect value is part of the value, not a comment.
    bool quoted = false;
    std::size_t cut = std::string_view::npos;
    // Each double quote flips the state, so `expect a == "#1" # note` is cut at the second '#'. A
    // quote that is never closed leaves the rest of the line uncut.
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') quoted = !quoted;
      if (line[i] == '#' && !quoted) {
        cut = i;
        break;
      }
    }
    if (cut != std::string_view::npos) line = line.substr(0, cut);
  }
  auto words = Split(line);
  if (words.empty()) return std::nullopt;

  const CommandShape* shape = nullptr;
  for (auto& s : kCommands)
    if (words[0] == s.name) shape = &s;
  if (!shape) {
    error = "unknown command \"" + Excerpt(words[0]) + "\"";
    return std::nullopt;
  }
  Command c;
  c.kind = shape->kind;
  c.line = lineNumber;
  // Commands described fully by the table finish here; the switch below sees only those marked -1.
  if (shape->numbers >= 0) {
    if (int(words.size()) - 1 != shape->numbers) {
      error = words[0] + " takes " + std::to_string(shape->numbers) + " argument" + (shape->numbers == 1 ? "" : "s");
      return std::nullopt;
    }
    if (!ReadNumbers(words, *shape, c, error)) return std::nullopt;
    return c;
  }

  // A `break` out of this switch leads to the shared argument-count error at the end; cases with a
  // more exact message set it and return themselves.
  switch (c.kind) {
    case CommandKind::Clock: {
      if (words.size() != 2) break;
      auto t = engine::DateTime::Parse(words[1]);
      if (!t) {
        error = "clock: not a time YYYY-MM-DDTHH:MM:SS: " + Excerpt(words[1]);
        return std::nullopt;
      }
      c.ticks = *t;
      return c;
    }
    case CommandKind::Click:
    case CommandKind::Screenshot:
      if (words.size() != 2) break;
      c.text = words[1];
      return c;
    case CommandKind::FocusLost:
      if (words.size() != 2 || (words[1] != "lost" && words[1] != "gained")) {
        error = "focus takes lost or gained";
        return std::nullopt;
      }
      c.kind = words[1] == "lost" ? CommandKind::FocusLost : CommandKind::FocusGained;
      return c;
    case CommandKind::SaveExport:
      // Without a FILE: beside the save, as SAVE.purrsave.
      if ((words.size() == 2 || words.size() == 3) && (words[1] == "export" || words[1] == "import")) {
        c.kind = words[1] == "export" ? CommandKind::SaveExport : CommandKind::SaveImport;
        if (words.size() == 3) c.text = words[2];
        return c;
      }
      error = "save takes export [FILE] or import [FILE]";
      return std::nullopt;
    case CommandKind::StoreGet: {
      if (words.size() == 3 && words[1] == "get") {
        c.text = words[2];
        return c;
      }
      if (words.size() == 3 && words[1] == "delete") {
        c.kind = CommandKind::StoreDelete;
        c.text = words[2];
        return c;
      }
      // At least five words, since a string value may hold spaces. The value is the whole
      // remainder of the line, so `store set k int 5 6` fails as an int instead of losing the 6.
      if (words.size() >= 5 && words[1] == "set") {
        c.kind = CommandKind::StoreSet;
        c.text = words[2];
        c.storeType = words[3];
        c.value = Rest(line, 4);
        if (c.storeType == "int") {
          // Overflow shows in `ec` and trailing characters in `p`, so both must be tested.
          auto [p, ec] = std::from_chars(c.value.data(), c.value.data() + c.value.size(), c.storeInt);
          if (ec != std::errc() || p != c.value.data() + c.value.size()) {
            error = "store set: not an int: " + Excerpt(c.value);
            return std::nullopt;
          }
          return c;
        }
        if (c.storeType == "float") {
          if (!ToFloat(c.value, c.storeFloat)) {
            error = "store set: not a float: " + Excerpt(c.value);
            return std::nullopt;
          }
          return c;
        }
        if (c.storeType == "string") return c;
        error = "store set: type must be int, float or string";
        return std::nullopt;
      }
      error = "store takes get KEY, set KEY int|float|string VALUE or delete KEY";
      return std::nullopt;
    }
    case CommandKind::Expect: {
      if (words.size() < 4) break;
      // The value runs to the end of the line, so a quoted string with spaces works here.
      if (!ReadComparison(words[1], words[2], Rest(line, 3), c, error)) {
        error = "expect: " + error;
        return std::nullopt;
      }
      return c;
    }
    case CommandKind::If: {
      if (words.size() < 5) {
        error = "if takes PATH OP VALUE COMMAND";
        return std::nullopt;
      }
      // Only one word is the value, because the command follows it; a string with spaces cannot be
      // compared in an `if`.
      if (!ReadComparison(words[1], words[2], words[3], c, error)) {
        error = "if: " + error;
        return std::nullopt;
      }
      std::string inner = Rest(line, 4);
      // The inner command goes through the same parser under the same line number, so its errors
      // gain an "if: " prefix and an `if` may hold another `if`.
      auto then = ParseLine(inner, lineNumber, error);
      if (!then) {
        error = "if: " + error;
        return std::nullopt;
      }
      // Both mark the edges of a block of lines, while the body here is a single command.
      if (then->kind == CommandKind::Repeat || then->kind == CommandKind::End) {
        error = "if: runs one command, not a repeat or its end";
        return std::nullopt;
      }
      c.body.push_back(std::move(*then));
      return c;
    }
    case CommandKind::Ads: {
      if (words.size() == 2) {
        for (const char* action : kAdActions)
          if (words[1] == action) c.op = action;
        if (!c.op.empty()) return c;
        error = "ads takes close, finish, end, close-early or an answer NAME VALUE";
        return std::nullopt;
      }
      if (words.size() != 3) break;
      // A throwaway set of options: the call only tests the pair, so a bad name or value is
      // reported while parsing. The command keeps the two words themselves.
      AdOptions check;
      if (!SetAdOption(words[1], words[2], check, error)) {
        error = "ads: " + error;
        return std::nullopt;
      }
      c.op = words[1];
      c.value = words[2];
      return c;
    }
    case CommandKind::Consent: {
      const bool custom = words.size() == 3 && words[1] == "custom";
      if (words.size() == 2 &&
          (words[1] == "accept" || words[1] == "limited" || words[1] == "deny" || words[1] == "later")) {
        c.op = words[1];
        return c;
      }
      // A failed list may leave some purposes set in `c`, which is harmless because `c` is dropped
      // with the nullopt below.
      if (custom && ReadPurposes(words[2], c.purposes)) {
        c.op = words[1];
        return c;
      }
      error = custom ? "consent custom: not a list of purposes 1..10 such as 1,3,4: " + Excerpt(words[2])
                     : "consent takes accept, limited, deny, later or custom PURPOSES";
      return std::nullopt;
    }
    case CommandKind::Gate: {
      if (words.size() == 2 && (words[1] == "pass" || words[1] == "wrong" || words[1] == "close")) {
        c.op = words[1];
        return c;
      }
      int n = 0;
      if (words.size() == 3 && words[1] == "answer") {
        auto [p, ec] = std::from_chars(words[2].data(), words[2].data() + words[2].size(), n);
        // Stored as a float like other numeric arguments; whole numbers up to 100 convert exactly.
        if (ec == std::errc() && p == words[2].data() + words[2].size() && n >= 0 && n <= 100) {
          c.op = words[1];
          c.numbers = {float(n)};
          return c;
        }
      }
      error = "gate takes pass, wrong, close or answer N (0 to 100)";
      return std::nullopt;
    }
    default:
      break;
  }
  error = words[0] + ": wrong number of arguments";
  return std::nullopt;
}

}  // namespace app
