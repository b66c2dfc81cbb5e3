#include "app/script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/base/std_compat.h"

namespace app {

namespace {

std::vector<std::string> Split(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

bool ToFloat(const std::string& s, float& out) { return engine::ParseFloat(s, out) && std::isfinite(out); }

// Everything after the first `skip` words, as written.
std::string Rest(std::string_view line, int skip) {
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

struct Spec {
  const char* name;
  CommandKind kind;
  int numbers;  // how many numeric arguments, -1 for commands parsed by hand
};

const Spec kSpecs[] = {
    {"wait", CommandKind::Wait, 1},       {"frames", CommandKind::Frames, 1},
    {"clock", CommandKind::Clock, -1},    {"press", CommandKind::Press, 2},
    {"move", CommandKind::Move, 2},       {"release", CommandKind::Release, 2},
    {"tap", CommandKind::Tap, 2},         {"drag", CommandKind::Drag, 5},
    {"click", CommandKind::Click, -1},    {"store", CommandKind::StoreGet, -1},
    {"focus", CommandKind::FocusLost, -1}, {"tree", CommandKind::Tree, 0},
    {"dump", CommandKind::Dump, 0},       {"screenshot", CommandKind::Screenshot, -1},
    {"quit", CommandKind::Quit, 0},       {"restart", CommandKind::Restart, 0},
    {"expect", CommandKind::Expect, -1},
};

}  // namespace

bool RunsBeforeBoot(CommandKind k) {
  return k == CommandKind::Clock || k == CommandKind::StoreGet || k == CommandKind::StoreSet ||
         k == CommandKind::StoreDelete;
}

std::optional<Command> ParseLine(std::string_view raw, int lineNumber, std::string& error) {
  error.clear();
  std::string_view line = raw;
  if (auto hash = line.find('#'); hash != std::string_view::npos) {
    // A '#' inside a quoted expect value is part of the value, not a comment.
    bool quoted = false;
    std::size_t cut = std::string_view::npos;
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

  const Spec* spec = nullptr;
  for (auto& s : kSpecs)
    if (words[0] == s.name) spec = &s;
  if (!spec) {
    error = "unknown command \"" + words[0] + "\"";
    return std::nullopt;
  }
  Command c;
  c.kind = spec->kind;
  c.line = lineNumber;
  if (spec->numbers >= 0) {
    if (int(words.size()) - 1 != spec->numbers) {
      error = words[0] + " takes " + std::to_string(spec->numbers) + " argument" + (spec->numbers == 1 ? "" : "s");
      return std::nullopt;
    }
    for (int i = 1; i <= spec->numbers; ++i) {
      float f;
      if (!ToFloat(words[i], f)) {
        error = words[0] + ": not a number: " + words[i];
        return std::nullopt;
      }
      c.numbers.push_back(f);
    }
    bool negative = false;
    for (float f : c.numbers) negative |= f < 0;
    if (negative) {
      error = words[0] + ": arguments must not be negative";
      return std::nullopt;
    }
    if (c.kind == CommandKind::Frames && std::floor(c.numbers[0]) != c.numbers[0]) {
      error = "frames: not a whole number";
      return std::nullopt;
    }
    return c;
  }

  switch (c.kind) {
    case CommandKind::Clock: {
      if (words.size() != 2) break;
      auto t = engine::DateTime::Parse(words[1]);
      if (!t) {
        error = "clock: not a time YYYY-MM-DDTHH:MM:SS: " + words[1];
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
      if (words.size() >= 5 && words[1] == "set") {
        c.kind = CommandKind::StoreSet;
        c.text = words[2];
        c.storeType = words[3];
        c.value = Rest(line, 4);
        float f;
        if (c.storeType == "int") {
          int v;
          auto [p, ec] = std::from_chars(c.value.data(), c.value.data() + c.value.size(), v);
          if (ec != std::errc() || p != c.value.data() + c.value.size()) {
            error = "store set: not an int: " + c.value;
            return std::nullopt;
          }
          return c;
        }
        if (c.storeType == "float") {
          if (!ToFloat(c.value, f)) {
            error = "store set: not a float: " + c.value;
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
      static const char* kOps[] = {"==", "!=", "<=", ">=", "<", ">"};
      if (words.size() < 4) break;
      bool known = false;
      for (auto* op : kOps) known |= words[2] == op;
      if (!known) {
        error = "expect: unknown comparison " + words[2];
        return std::nullopt;
      }
      c.text = words[1];
      c.op = words[2];
      std::string v = Rest(line, 3);
      auto j = engine::Json::parse(v, nullptr, false);
      if (j.is_discarded()) j = v;  // a bare word is a string
      c.expected = j;
      return c;
    }
    default:
      break;
  }
  error = words[0] + ": wrong number of arguments";
  return std::nullopt;
}

}  // namespace app
