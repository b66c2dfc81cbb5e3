#pragma once
// The grown-ups' gate: a sum written in words ("seven plus five") and four numbers to choose
// from, under a picture that says "ask a grown-up". A child who cannot read yet cannot work it
// out, and two wrong answers in a row lock it for a short while, so tapping at random does not
// get through. It stands before the consent form's answers and the parent's ads choice; it
// shows above them, on real time.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/event.h"
#include "framework/singleton.h"
#include "platform/scene/ref.h"

namespace engine {
class Text;
}  // namespace engine
class ButtonScaleAnimation;

class GrownUpGate : public Singleton<GrownUpGate> {
 public:
  static constexpr int kChoices = 4;
  // The two numbers of a sum, each from kLeast to kMost, are asked in words (gate.number.N).
  static constexpr int kLeast = 3, kMost = 9;
  static constexpr int kWrongBeforeLock = 2;

  engine::Ref<engine::Object> root;
  engine::Ref<engine::Text> question;
  engine::Ref<engine::Object> choicesRow;  // the four numbers, hidden while locked
  engine::Ref<engine::Object> lockNote;    // the wait, shown while locked
  engine::Ref<engine::Text> lockSeconds;
  engine::Ref<ButtonScaleAnimation> close;
  // Each choice button has a "Label" child for its number.
  engine::Ref<ButtonScaleAnimation> choice1, choice2, choice3, choice4;
  float lockLength = 20;  // seconds

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // Shows the gate with a fresh sum (or the lock, while it lasts). `onPassed` runs once on the
  // right answer, `onLeft` when the grown-up closes it instead; a second Open replaces both.
  void Open(std::function<void()> onPassed, std::function<void()> onLeft = {});
  bool Shown() const { return bool(_onPassed); }
  bool Locked() const;
  float LockLeft() const;
  int WrongAnswers() const { return _wrong; }
  int RightAnswer() const { return _a + _b; }
  const std::array<int, kChoices>& Choices() const { return _choices; }
  const std::string& Question() const { return _question; }

  // The buttons' work, also for the driver.
  void ButtonChoice(int index);  // 0..3
  void ButtonClose();

 private:
  void NewQuestion();
  void EndLock();  // after the lock has run out: two more tries
  void ShowState();
  void ShowLockLeft();
  ButtonScaleAnimation* ChoiceButton(int index) const;

  std::function<void()> _onPassed;
  std::function<void()> _onLeft;
  int _a = 0, _b = 0;
  std::array<int, kChoices> _choices{};
  std::string _question;
  int _wrong = 0;
  double _lockedUntil = -1;  // real time; -1: not locked
  std::vector<Event<>::Subscription> _clicks;
};
