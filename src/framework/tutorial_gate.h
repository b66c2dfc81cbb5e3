#pragma once
// The one gate of a guided script, such as the home's first-run tutorial: its steps, what each
// step lets through, and the rows of the script (the one gesture a row asks for, where the hand
// points, what ends the row). Every control asks it before acting, "may I do this now?", instead
// of testing steps itself. Outside a step (free play) everything may happen and nothing is asked
// for. The script is data; a gate without one knows no steps.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

class TutorialGate {
 public:
  // The step name of free play.
  static constexpr std::string_view kFreePlay = "None";

  // Where the hand points: standing at `from`, or moving from `from` to `to` again and again.
  // Both are named points the scene resolves; `offset` is added to each.
  struct Hand {
    std::string from;
    std::string to;
    engine::Vec2 offset;
    bool Moving() const { return !to.empty(); }
  };

  struct Row {
    std::string step;
    std::string action;  // the gesture asked for; empty while the step waits for what ends it
    std::string place;   // the row holds only there; empty for anywhere
    std::optional<Hand> hand;
    std::string ends;    // the event that ends the row
  };

  struct Step {
    std::string name;
    std::string idle;                  // the guided character's idle animation in this step
    std::vector<std::string> allows;   // let through all step long, besides its rows' gestures
  };

  TutorialGate() = default;
  TutorialGate(std::vector<Step> steps, std::vector<Row> rows);

  // Whether a script was read (a gate without one has nothing to guide with).
  bool HasScript() const { return !_steps.empty(); }

  // The step now running; kFreePlay (or empty) ends the script.
  void SetStep(std::string_view step);
  const std::string& CurrentStep() const { return _step; }
  bool Running() const { return _step != kFreePlay; }

  // The running step asks for `action`: a row of it is that gesture, or the step lets it through.
  // Such an action goes ahead even while the input lock is held.
  bool Asks(std::string_view action) const;
  // `action` may happen now: anything in free play, only what the step asks for in a step.
  bool Allows(std::string_view action) const { return !Running() || Asks(action); }
  // A row of the running step ends with `event`.
  bool Ends(std::string_view event) const;
  // The first row of the running step asking for `action` that holds in `place`; null if none.
  const Row* RowFor(std::string_view action, std::string_view place = {}) const;
  // The idle animation of the running step; empty in free play.
  std::string_view Idle() const;

  const std::vector<Step>& Steps() const { return _steps; }
  const std::vector<Row>& Rows() const { return _rows; }

 private:
  const Step* StepNow() const;

  std::vector<Step> _steps;
  std::vector<Row> _rows;
  std::string _step{kFreePlay};
};
