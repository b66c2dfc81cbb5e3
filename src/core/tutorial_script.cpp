/*
 * Turns a JSON tutorial script into a TutorialGate, accepting only the words of a given
 * ScriptWords. ParseTutorialScript reads the steps first, because rows are then checked against
 * the steps that were declared, and hands each row's hand to ParseHand. The helpers report into
 * the caller's problem list and parsing carries on, so one run can name several mistakes. The gate
 * gets its script only if that list has not grown by the end. LoadTutorialScript puts reading the
 * file in front of the same path.
 */
#include "core/tutorial_script.h"

#include <algorithm>
#include <initializer_list>

#include "core/game_manager.h"

namespace {

bool Known(const std::vector<std::string_view>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// Copies the views, not the text: the array must view characters that outlive the result, as
// string constants do.
template <std::size_t N>
std::vector<std::string_view> List(const std::array<std::string_view, N>& words) {
  return {words.begin(), words.end()};
}

// A misspelt key would silently drop what it was meant to say.
void OnlyKeys(CatalogueReader& in, const engine::Json& obj, std::initializer_list<std::string_view> keys,
              const std::string& where) {
  for (auto it = obj.begin(); it != obj.end(); ++it)
    if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) in.Fail(where, "unknown key \"" + it.key() + "\"");
}

// One word of the script under `key`, one of `known`; an optional one may be absent (empty).
void Word(CatalogueReader& in, const engine::Json& obj, const char* key, const std::vector<std::string_view>& known,
          const char* what, std::string& out, const std::string& where, bool optional = false) {
  // Only absence excuses an optional word; one that is present passes the same checks as a
  // required one.
  if (optional && !obj.contains(key)) return;
  // `out` is filled before the lookup and keeps an unknown word, which the message below quotes.
  if (!in.String(obj, key, out, where) || Known(known, out)) return;
  in.Fail(where, std::string("no ") + what + " \"" + out + "\"");
}

std::optional<TutorialGate::Hand> ParseHand(CatalogueReader& in, const engine::Json& row, const ScriptWords& words,
                                            const std::string& where) {
  if (!row.contains("hand")) return std::nullopt;
  const engine::Json& h = row["hand"];
  const std::string at = where + ".hand";
  if (!h.is_object()) {
    in.Fail(at, "must be an object {\"at\"} or {\"from\", \"to\"}");
    return std::nullopt;
  }
  OnlyKeys(in, h, {"at", "from", "to", "offset"}, at);
  TutorialGate::Hand hand;
  // Equal sides mean both forms or neither: {"at", "to"} gives true == true and {} gives false ==
  // false, so both are refused. {"from"} alone gives false == true and goes on to the last branch,
  // where "to" is read as required.
  if (h.contains("at") == (h.contains("from") || h.contains("to"))) {
    in.Fail(at, "must name either \"at\" or both \"from\" and \"to\"");
  } else if (h.contains("at")) {
    Word(in, h, "at", words.points, "point", hand.from, at);
  } else {
    Word(in, h, "from", words.points, "point", hand.from, at);
    Word(in, h, "to", words.points, "point", hand.to, at);
  }
  if (h.contains("offset")) {
    const engine::Json& o = h["offset"];
    // The size is tested before the elements, so o[0] and o[1] are reached only in an array of
    // two.
    if (!o.is_array() || o.size() != 2 || !o[0].is_number() || !o[1].is_number())
      in.Fail(at, "\"offset\" must be [x, y]");
    else
      hand.offset = {o[0].get<float>(), o[1].get<float>()};
  }
  // A hand with problems is returned too; the problem count in ParseTutorialScript keeps it out of
  // any gate.
  return hand;
}

}  // namespace

const ScriptWords& HomeTutorialWords() {
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const ScriptWords kWords = [] {
    ScriptWords w;
    // Steps run from value 1 up to and including Play; 0 is left out, and a value added after Play
    // would not be required of the script.
    for (int i = 1; i <= int(GameManager::Tutorial::Play); ++i)
      w.steps.push_back(GameManager::TutorialName(GameManager::Tutorial(i)));
    w.actions = List(tutorial_action::kAll);
    w.ends = List(tutorial_end::kAll);
    w.points = List(tutorial_point::kAll);
    w.places = List(tutorial_place::kAll);
    return w;
  }();
  return kWords;
}

TutorialGate ParseTutorialScript(const engine::Json& file, const ScriptWords& words, Problems& problems) {
  // The caller's list may already hold problems from elsewhere, so only growth past this count
  // refuses the script.
  const std::size_t before = problems.size();
  // A row may end on a gesture as well as an event, so both "LevelUp" and "Feed" pass as "ends".
  std::vector<std::string_view> ends = words.ends;
  ends.insert(ends.end(), words.actions.begin(), words.actions.end());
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
    Word(in, e, "step", words.steps, "tutorial step", step.name, where);
    in.String(e, "idle", step.idle, where);
    if (e.contains("allows")) {
      const engine::Json& allows = in.List(e, "allows", where);
      for (const engine::Json& a : allows) {
        // The type is tested first, so only strings are converted; dump() can quote a value of any
        // type in the message.
        if (a.is_string() && Known(words.actions, a.get<std::string>())) step.allows.push_back(a.get<std::string>());
        else in.Fail(where, "\"allows\" names no gesture: " + a.dump());
      }
    }
    // Runs before the push, or each step would find itself. A duplicate is still added, since the
    // reported problem already refuses the script.
    if (std::any_of(steps.begin(), steps.end(), [&](const auto& s) { return s.name == step.name; }))
      in.Fail(where, "the step \"" + step.name + "\" is declared twice");
    steps.push_back(std::move(step));
  }
  // Word rejects names outside `words.steps`; this loop finds those never declared. Together with
  // the duplicate check, an accepted script declares each step exactly once.
  for (std::string_view name : words.steps)
    if (std::none_of(steps.begin(), steps.end(), [&](const auto& s) { return s.name == name; }))
      in.Fail("steps", "the step \"" + std::string(name) + "\" is missing");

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
    // The search is skipped when the name could not be read, so that row does not also get a "not
    // declared" problem.
    if (in.String(e, "step", row.step, where) &&
        std::none_of(steps.begin(), steps.end(), [&](const auto& s) { return s.name == row.step; }))
      in.Fail(where, "the step \"" + row.step + "\" is not declared");
    Word(in, e, "action", words.actions, "gesture", row.action, where, true);
    Word(in, e, "place", words.places, "place", row.place, where, true);
    row.hand = ParseHand(in, e, words, where);
    Word(in, e, "ends", ends, "end of a row", row.ends, where);
    rows.push_back(std::move(row));
  }
  // Half a script would stop the player at the first step it lacks; none gives way to free play.
  if (problems.size() != before) return TutorialGate();
  return TutorialGate(std::move(steps), std::move(rows));
}

TutorialGate LoadTutorialScript(const std::string& path, const ScriptWords& words, Problems& problems) {
  CatalogueReader in(problems);
  auto file = in.ReadFile(path);
  // An unreadable file gives the same scriptless gate as a refused script.
  if (!file) return TutorialGate();
  return ParseTutorialScript(*file, words, problems);
}
