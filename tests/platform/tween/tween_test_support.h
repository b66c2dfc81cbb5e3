#pragma once
// Shared fixture of the tween tests: a manager of its own, a log, a float the tweens drive and
// an event list the callbacks write to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/tween/tween_manager.h"

namespace engine::test {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetCurrent(&log);
    TweenManager::SetCurrent(&tweens);
  }
  void TearDown() override {
    TweenManager::SetCurrent(nullptr);
    Log::SetCurrent(nullptr);
  }

  // A linear tween of `value` so expected values are plain arithmetic.
  TweenHandle ToValue(float end, float duration, float* target = nullptr) {
    float* v = target ? target : &value;
    return tweens.To([v] { return *v; }, [v](float x) { *v = x; }, end, duration).SetEase(Ease::Linear);
  }
  // Records "<name> start|complete|kill" into events.
  TweenHandle Logged(TweenHandle h, const std::string& name) {
    auto* ev = &events;
    return h.OnStart([ev, name] { ev->push_back(name + " start"); })
        .OnComplete([ev, name] { ev->push_back(name + " complete"); })
        .OnKill([ev, name] { ev->push_back(name + " kill"); });
  }
  void Step(float dt) { tweens.Update(dt, dt); }
  int WarningCount() const {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.level == LogLevel::Warning;
    return n;
  }

  // Declared before the manager: tweens it frees at teardown may still hold pointers to them.
  Log log;
  float value = 0;
  std::vector<std::string> events;
  TweenManager tweens;
};

}  // namespace engine::test
