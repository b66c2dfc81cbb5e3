#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {

namespace {
TweenManager* g_current = nullptr;
}

TweenManager::~TweenManager() {
  if (g_current == this) g_current = nullptr;
  // Moved out first so code run by dying callbacks' captures sees an empty manager.
  auto doomed = std::move(tweens_);
  tweens_.clear();
  doomed.clear();
}

TweenManager& TweenManager::Current() {
  assert(g_current && "no tween manager is running: make an engine (or a manager) first");
  return *g_current;
}

bool TweenManager::HasCurrent() { return g_current != nullptr; }

void TweenManager::SetCurrent(TweenManager* manager) { g_current = manager; }

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
  tweens_.push_back(tween);
  return TweenHandle(tween);
}

SequenceHandle TweenManager::CreateSequence() {
  auto sequence = std::make_shared<Sequence>();
  tweens_.push_back(sequence);
  return SequenceHandle(sequence);
}

TweenHandle TweenManager::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  auto timer = std::make_shared<TimerTween>(delay);
  timer->SetOnComplete(std::move(fn));
  timer->SetIgnoreTimeScale(ignoreTimeScale);
  return Add(timer);
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
  // A callback that updates the manager again would move every tween twice in one frame.
  if (busy_ > 0) return;
  ++busy_;
  std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy keeps the tween alive while its callbacks kill it or clear the manager.
    std::shared_ptr<Tween> tween = tweens_[i];
    if (!tween->IsActive() || tween->IsNested()) continue;
    tween->Advance(tween->IgnoresTimeScale() ? unscaledDt : scaledDt);
  }
  --busy_;
  Compact();
}

void TweenManager::KillAll(bool complete) {
  ++busy_;
  std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];
    if (tween->IsNested()) continue;
    tween->Kill(complete);
  }
  --busy_;
  Compact();
}

void TweenManager::KillTarget(const void* target, bool complete) {
  // Untargeted tweens all share the null target; that is not an object to clean up after.
  if (!target) return;
  ++busy_;
  std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];
    if (!tween->IsActive() || tween->IsNested()) continue;
    tween->KillTargeted(target, complete);
  }
  --busy_;
  Compact();
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (const auto& t : tweens_) n += t->IsActive() && !t->IsNested();
  return n;
}

void TweenManager::Compact() {
  if (busy_ > 0) return;
  auto gone = [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->IsNested(); };
  if (std::none_of(tweens_.begin(), tweens_.end(), gone)) return;
  std::vector<std::shared_ptr<Tween>> live, dropped;
  for (auto& t : tweens_) (gone(t) ? dropped : live).push_back(std::move(t));
  tweens_ = std::move(live);
  // dropped is freed last, once tweens_ is whole again: a capture's destructor may call back in.
}

}  // namespace engine
