#pragma once
// Frame timing. deltaTime is scaled by timeScale; unscaledDeltaTime is the real frame length.

namespace engine {

struct FrameTime {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;          // game seconds since start
  double unscaledTime = 0;  // real seconds since start
  float fixedDeltaTime = 0.02f;
  int frameCount = 0;
  int targetFrameRate = 60;
};

// Reads and sets the running engine's frame timing, as game code expects a static clock.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static double time();
  static double unscaledTime();
  static float fixedDeltaTime();
  static int frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
