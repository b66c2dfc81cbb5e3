#pragma once
// Run-wide configuration read by the rest of the game: how much taller the screen is than the
// 1080 x 1920 layout, the frame rate, and the boot itself (the double load through the plugins
// scene into the home, and the tutorial screen on a first game).
#include <string>

#include "framework/singleton.h"
#include "platform/base/math.h"

class GameConfig : public SingletonLate<GameConfig> {
 public:
  enum class ScreenType : std::int32_t { Horizontal = 0, Vertical = 1 };

  static constexpr float kBootScale = 3;
  static inline bool IsFirst = false;

  ScreenType screenType = ScreenType::Vertical;
  std::string tutorial = "Tutorial";  // template of the tutorial screen

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  engine::Vec2 ScreenSize() const;
  float RatioScaleScreen();
  static float GetRatio(ScreenType type, engine::Vec2 screen);

  // Opens the system's settings page of this app where the platform has one; false (and
  // nothing happens) where it has none, as on the desktop.
  static bool HasDetailSetting() { return false; }
  void GoToDetailSetting();

 private:
  void LoadTutorial();
  float _ratio = 0;
  bool _ratioKnown = false;
};
