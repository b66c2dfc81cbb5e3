/*
 * Asks a small sum in words and runs the caller's callback only when the right number is tapped.
 * Open stores the callbacks, and a stored onPassed is what marks the gate as shown. ButtonChoice
 * either passes or counts a wrong answer and asks a new sum, and enough wrong ones set
 * _lockedUntil. Update ends the lock while the gate is up, and Open does so if it ran out while
 * the gate was closed. Question, numbers and lock are changed first and then drawn by ShowState.
 */
#include "services/house_ads/grown_up_gate.h"

#include <algorithm>
#include <cmath>

#include "framework/widgets/button_scale_animation.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/text.h"

namespace {
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

// "{a}" and "{b}" in the table's sentence become the two numbers' words.
std::string Fill(std::string sentence, const std::string& a, const std::string& b) {
  // Replaces the first place of each mark and leaves a sentence without marks as it is: "{a} plus
  // {b}" with seven and five becomes "seven plus five".
  for (auto [mark, word] : {std::pair{std::string("{a}"), a}, std::pair{std::string("{b}"), b}})
    if (auto at = sentence.find(mark); at != std::string::npos) sentence.replace(at, mark.size(), word);
  return sentence;
}
}  // namespace

void GrownUpGate::Fields(engine::FieldVisitor& v) {
  v.Field("root", root);
  v.Field("question", question);
  v.Field("choicesRow", choicesRow);
  v.Field("lockNote", lockNote);
  v.Field("lockSeconds", lockSeconds);
  v.Field("close", close);
  v.Field("choice1", choice1);
  v.Field("choice2", choice2);
  v.Field("choice3", choice3);
  v.Field("choice4", choice4);
  v.Field("lockLength", lockLength);
}

ButtonScaleAnimation* GrownUpGate::ChoiceButton(int index) const {
  const engine::Ref<ButtonScaleAnimation>* buttons[] = {&choice1, &choice2, &choice3, &choice4};
  return index >= 0 && index < kChoices ? buttons[index]->Get() : nullptr;
}

void GrownUpGate::Awake() {
  SetShown(root, false);
  const engine::Ref<GrownUpGate> self(*this);
  for (int i = 0; i < kChoices; ++i)
    if (ButtonScaleAnimation* button = ChoiceButton(i))
      _clicks.push_back(button->OnClick().Listen(engine::WhileAlive(self, [i](GrownUpGate& g) { g.ButtonChoice(i); })));
  if (close) _clicks.push_back(close->OnClick().Listen(engine::WhileAlive(self, [](GrownUpGate& g) { g.ButtonClose(); })));
}

// Turns false by itself when the time is reached, while _lockedUntil keeps its old value until
// EndLock. Update relies on that gap to notice that a lock has just run out.
bool GrownUpGate::Locked() const { return _lockedUntil >= 0 && engine::Time::unscaledTime() < _lockedUntil; }

float GrownUpGate::LockLeft() const {
  return Locked() ? float(_lockedUntil - engine::Time::unscaledTime()) : 0.0f;
}

void GrownUpGate::Open(std::function<void()> onPassed, std::function<void()> onLeft) {
  // An empty callback is replaced by one that does nothing, since an empty _onPassed would mean
  // that the gate is not shown.
  _onPassed = onPassed ? std::move(onPassed) : [] {};
  _onLeft = std::move(onLeft);
  // A lock outlasts closing and opening again; otherwise every opening asks afresh.
  if (!Locked()) {
    EndLock();
    NewQuestion();
  }
  SetShown(root, true);
  ShowState();
}

void GrownUpGate::EndLock() {
  // With no lock to end, the count of wrong answers stays: one wrong answer, then closing and
  // opening again, still leaves only one more before the lock.
  if (_lockedUntil < 0) return;
  _lockedUntil = -1;
  _wrong = 0;
}

void GrownUpGate::NewQuestion() {
  engine::Random& random = engine::Engine::Current().random();
  // The upper bound is exclusive, hence kMost + 1. Both start at 0, outside the range, so the
  // first draw is never taken for a repeat.
  const int a = random.RangeInt(kLeast, kMost + 1), b = random.RangeInt(kLeast, kMost + 1);
  // A new sum each time, so a wrong number cannot simply be left out on the next try.
  if (a == _a && b == _b) return NewQuestion();
  _a = a;
  _b = b;
  const int sum = _a + _b;
  // Three near misses around the sum, none below 1, in a random order with it.
  std::vector<int> misses;
  // For 7 + 5 the candidates are 9, 10, 11, 13, 14 and 15. The smallest sum is 6, whose lowest
  // candidate is 3, so all six remain and the three taken below exist. Lowering kLeast needs this
  // checked again.
  for (int d : {-3, -2, -1, 1, 2, 3})
    if (sum + d >= 1) misses.push_back(sum + d);
  for (std::size_t i = misses.size(); i > 1; --i) std::swap(misses[i - 1], misses[std::size_t(random.RangeInt(0, int(i)))]);
  _choices = {sum, misses[0], misses[1], misses[2]};
  // Shuffled again with the sum among them, or the right number would always be on the first
  // button. Its place is not remembered, as ButtonChoice compares values.
  for (int i = kChoices; i > 1; --i) std::swap(_choices[std::size_t(i - 1)], _choices[std::size_t(random.RangeInt(0, i))]);
  auto& loc = engine::Engine::Current().localization();
  _question = Fill(loc.Get("gate.question"), loc.Get("gate.number." + std::to_string(_a)),
                   loc.Get("gate.number." + std::to_string(_b)));
}

void GrownUpGate::ShowState() {
  const bool locked = Locked();
  if (engine::Text* q = question.Get()) q->text = _question;
  SetShown(choicesRow, !locked);
  SetShown(lockNote, locked);
  ShowLockLeft();
  for (int i = 0; i < kChoices; ++i)
    if (ButtonScaleAnimation* button = ChoiceButton(i))
      if (engine::Object* label = button->gameObject().Find("Label"))
        if (auto* text = label->GetComponent<engine::Text>()) text->text = std::to_string(_choices[std::size_t(i)]);
}

void GrownUpGate::ShowLockLeft() {
  engine::Text* t = lockSeconds.Get();
  if (!t) return;
  std::string seconds = engine::Engine::Current().localization().Get("gate.seconds");
  // Rounded up, so 19.2 seconds left reads 20 and the last half second reads 1, not 0.
  if (auto at = seconds.find("{n}"); at != std::string::npos)
    seconds.replace(at, 3, std::to_string(int(std::ceil(LockLeft()))));
  t->text = seconds;
}

void GrownUpGate::Update() {
  // Past this line a lock has been set and not yet cleared: it is either still running or just
  // over.
  if (!Shown() || _lockedUntil < 0) return;
  if (Locked()) {
    ShowLockLeft();
    return;
  }
  // The lock is over: a fresh sum and two more tries.
  EndLock();
  NewQuestion();
  ShowState();
}

void GrownUpGate::ButtonChoice(int index) {
  if (!Shown() || Locked() || index < 0 || index >= kChoices) return;
  if (_choices[std::size_t(index)] == RightAnswer()) {
    _wrong = 0;
    // The callback is moved out, the state cleared and the gate hidden before it runs, so it may
    // open the gate again without having that undone here.
    std::function<void()> passed = std::move(_onPassed);
    _onPassed = nullptr;
    _onLeft = nullptr;
    SetShown(root, false);
    passed();
    return;
  }
  ++_wrong;
  // The second wrong answer in a row locks until now plus lockLength. The new sum drawn next stays
  // unanswerable meanwhile, and another replaces it when the lock ends.
  if (_wrong >= kWrongBeforeLock) _lockedUntil = engine::Time::unscaledTime() + lockLength;
  NewQuestion();
  ShowState();
}

void GrownUpGate::ButtonClose() {
  if (!Shown()) return;
  // The same order as for a right answer: cleared and hidden first, then onLeft. The lock and the
  // count of wrong answers are left alone, so closing does not reset them.
  std::function<void()> left = std::move(_onLeft);
  _onPassed = nullptr;
  _onLeft = nullptr;
  SetShown(root, false);
  if (left) left();
}
