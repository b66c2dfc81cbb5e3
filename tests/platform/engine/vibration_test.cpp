#include <gtest/gtest.h>

#include "platform/engine/engine.h"

// The desktop has no vibrator: a request is one information line, never a warning or an error.
TEST(DesktopVibration, EachRequestIsOneInformationLine) {
  engine::Engine eng;
  eng.log().Clear();
  eng.vibration().Vibrate();
  eng.vibration().Vibrate(250);
  const auto& lines = eng.log().Entries();
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& e : lines) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.message;
  EXPECT_NE(lines[1].message.find("250 ms"), std::string::npos) << lines[1].message;
}

TEST(DesktopVibration, AnEngineTakesTheVibrationItIsGiven) {
  struct Counting final : engine::Vibration {
    int calls = 0;
    void Vibrate() override { ++calls; }
    void Vibrate(int) override { ++calls; }
  } counting;
  engine::EngineServices services;
  services.vibration = &counting;
  engine::Engine eng({}, services);
  eng.vibration().Vibrate(10);
  EXPECT_EQ(counting.calls, 1);
}
