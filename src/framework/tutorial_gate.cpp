/*
 * Answers each question by finding the running step by name, then scanning the script's rows for
 * that same name. With no step found, nothing is asked for or ended.
 */
#include "framework/tutorial_gate.h"

#include <algorithm>

TutorialGate::TutorialGate(std::vector<Step> steps, std::vector<Row> rows)
    : _steps(std::move(steps)), _rows(std::move(rows)) {}

void TutorialGate::SetStep(std::string_view step) { _step = step.empty() ? std::string(kFreePlay) : std::string(step); }

const TutorialGate::Step* TutorialGate::StepNow() const {
  if (!Running()) return nullptr;
  auto it = std::find_if(_steps.begin(), _steps.end(), [&](const Step& s) { return s.name == _step; });
  // A name the script lacks gives null while Running() stays true, so Allows then refuses every
  // action.
  return it == _steps.end() ? nullptr : &*it;
}

bool TutorialGate::Asks(std::string_view action) const {
  const Step* step = StepNow();
  if (!step || action.empty()) return false;
  if (std::find(step->allows.begin(), step->allows.end(), action) != step->allows.end()) return true;
  return std::any_of(_rows.begin(), _rows.end(), [&](const Row& r) { return r.step == _step && r.action == action; });
}

bool TutorialGate::Ends(std::string_view event) const {
  // The empty event is refused first, since it would match any row whose `ends` is blank.
  if (!StepNow() || event.empty()) return false;
  return std::any_of(_rows.begin(), _rows.end(), [&](const Row& r) { return r.step == _step && r.ends == event; });
}

const TutorialGate::Row* TutorialGate::RowFor(std::string_view action, std::string_view place) const {
  if (!StepNow()) return nullptr;
  // Script order decides: a row for anywhere listed first wins over a later one naming `place`.
  for (const Row& r : _rows)
    if (r.step == _step && r.action == action && (r.place.empty() || r.place == place)) return &r;
  return nullptr;
}

std::string_view TutorialGate::Idle() const {
  const Step* step = StepNow();
  return step ? std::string_view(step->idle) : std::string_view();
}
