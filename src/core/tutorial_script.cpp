#include "core/tutorial_script.h"

#include <algorithm>
#include <initializer_list>

#include "core/game_manager.h"

namespace {

template <std::size_t N>
bool Known(const std::array<std::string_view, N>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool KnownStep(std::string_view name) {
  for (int i = 1; i <= int(GameManager::Tutorial::Play); ++i)
    if (GameManager::TutorialName(GameManager::Tutorial(i)) == name) return true;
  return false;
}

bool KnownEnd(std::string_view word) { return Known(tutorial_end::kAll, word) || Known(tutorial_action::kAll, word); }

// A misspelt key would silently drop what it was meant to say.
void OnlyKeys(CatalogueReader& in, const engine::Json& obj, std::initializer_list<std::string_view> keys,
              const std::string& where) {
  for (auto it = obj.begin(); it != obj.end(); ++it)
    if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) in.Fail(where, "unknown key \"" + it.key() + "\"");
}

// An optional text field: absent is empty, present must be a non-empty text.
bool OptionalString(CatalogueReader& in, const engine::Json& obj, const char* key, std::string& out, const std::string& where) {
  if (!obj.contains(key)) return true;
  return in.String(obj, key, out, where);
}

bool Point(CatalogueReader& in, const engine::Json& obj, const char* key, std::string& out, const std::string& where) {
  if (!in.String(obj, key, out, where)) return false;
  if (Known(tutorial_point::kAll, out)) return true;
  in.Fail(where, "no point \"" + out + "\" to show the hand at");
  return false;
}

std::optional<TutorialGate::Hand> ParseHand(CatalogueReader& in, const engine::Json& row, const std::string& where) {
  if (!row.contains("hand")) return std::nullopt;
  const engine::Json& h = row["hand"];
  const std::string at = where + ".hand";
  if (!h.is_object()) {
    in.Fail(at, "must be an object {\"at\"} or {\"from\", \"to\"}");
    return std::nullopt;
  }
  OnlyKeys(in, h, {"at", "from", "to", "offset"}, at);
  TutorialGate::Hand hand;
  if (h.contains("at") == (h.contains("from") || h.contains("to"))) {
    in.Fail(at, "must name either \"at\" or both \"from\" and \"to\"");
  } else if (h.contains("at")) {
    Point(in, h, "at", hand.from, at);
  } else {
    Point(in, h, "from", hand.from, at);
    Point(in, h, "to", hand.to, at);
  }
  if (h.contains("offset")) {
    const engine::Json& o = h["offset"];
    if (!o.is_array() || o.size() != 2 || !o[0].is_number() || !o[1].is_number())
      in.Fail(at, "\"offset\" must be [x, y]");
    else
      hand.offset = {o[0].get<float>(), o[1].get<float>()};
  }
  return hand;
}

}  // namespace

TutorialGate ParseTutorialScript(const engine::Json& file, Problems& problems) {
  const std::size_t before = problems.size();
  CatalogueReader in(problems);
  OnlyKeys(in, file, {"steps", "script"}, "");

  std::vector<TutorialGate::Step> steps;
  const engine::Json& stepList = in.List(file, "steps", "");
  for (std::size_t i = 0; i < stepList.size(); ++i) {
    const std::string where = "steps[" + std::to_string(i) + "]";
    const engine::Json& e = stepList[i];
    if (!e.is_object()) {
      in.Fail(where, "must be an object");
      continue;
    }
    OnlyKeys(in, e, {"step", "idle", "allows"}, where);
    TutorialGate::Step step;
    if (in.String(e, "step", step.name, where) && !KnownStep(step.name)) in.Fail(where, "no tutorial step \"" + step.name + "\"");
    in.String(e, "idle", step.idle, where);
    if (e.contains("allows")) {
      const engine::Json& allows = in.List(e, "allows", where);
      for (const engine::Json& a : allows) {
        if (a.is_string() && Known(tutorial_action::kAll, a.get<std::string>())) step.allows.push_back(a.get<std::string>());
        else in.Fail(where, "\"allows\" names no gesture of the home: " + a.dump());
      }
    }
    if (std::any_of(steps.begin(), steps.end(), [&](const auto& s) { return s.name == step.name; }))
      in.Fail(where, "the step \"" + step.name + "\" is declared twice");
    steps.push_back(std::move(step));
  }
  for (int i = 1; i <= int(GameManager::Tutorial::Play); ++i) {
    std::string_view name = GameManager::TutorialName(GameManager::Tutorial(i));
    if (std::none_of(steps.begin(), steps.end(), [&](const auto& s) { return s.name == name; }))
      in.Fail("steps", "the step \"" + std::string(name) + "\" is missing");
  }

  std::vector<TutorialGate::Row> rows;
  const engine::Json& script = in.List(file, "script", "");
  if (script.empty()) in.Fail("script", "must hold the script's rows");
  for (std::size_t i = 0; i < script.size(); ++i) {
    const std::string where = "script[" + std::to_string(i) + "]";
    const engine::Json& e = script[i];
    if (!e.is_object()) {
      in.Fail(where, "must be an object");
      continue;
    }
    OnlyKeys(in, e, {"step", "action", "place", "hand", "ends"}, where);
    TutorialGate::Row row;
    if (in.String(e, "step", row.step, where) &&
        std::none_of(steps.begin(), steps.end(), [&](const auto& s) { return s.name == row.step; }))
      in.Fail(where, "the step \"" + row.step + "\" is not declared");
    if (OptionalString(in, e, "action", row.action, where) && !row.action.empty() && !Known(tutorial_action::kAll, row.action))
      in.Fail(where, "no gesture \"" + row.action + "\" in the home");
    if (OptionalString(in, e, "place", row.place, where) && !row.place.empty() && !Known(tutorial_place::kAll, row.place))
      in.Fail(where, "no room \"" + row.place + "\" in the home");
    row.hand = ParseHand(in, e, where);
    if (in.String(e, "ends", row.ends, where) && !KnownEnd(row.ends)) in.Fail(where, "nothing \"" + row.ends + "\" ends a row");
    rows.push_back(std::move(row));
  }
  // Half a script would stop the player at the first step it lacks; none gives way to free play.
  if (problems.size() != before) return TutorialGate();
  return TutorialGate(std::move(steps), std::move(rows));
}

TutorialGate LoadTutorialScript(const std::string& path, Problems& problems) {
  return LoadCatalogue(path, problems, ParseTutorialScript, TutorialGate());
}
