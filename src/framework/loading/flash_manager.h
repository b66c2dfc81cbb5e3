#pragma once
// A short white flash over the whole screen, for changes inside a scene (the television, the
// dentist's close-ups) and for a quick change of scene without the loading bar.
#include <string>

#include "framework/callback.h"
#include "framework/singleton.h"
#include "platform/routine/routine.h"
#include "platform/scene/ref.h"

namespace engine {
class CanvasGroup;
}

class FlashManager : public SingletonLate<FlashManager> {
 public:
  static constexpr float Timer = 0.5f;
  static constexpr float FadeOutTime = 0.25f;

  engine::Ref<engine::CanvasGroup> flash;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  void Flash(float time, Callback<> complete, Callback<> hide);
  void FlashScene(std::string nameScene);

 private:
  engine::Routine FlashSceneRoutine(std::string nameScene);
  void Show(bool shown);
  engine::Ref<engine::Object> _root;
};
