/*
 * Raises and lowers the alpha of one canvas group, either around two caller callbacks or around a
 * change of scene. Flash builds a tween sequence for this, while FlashSceneRoutine starts single
 * tweens and waits out their length. Both switch on the group's parent object, which Start finds,
 * and switch it off once the fade is over.
 */
#include "framework/loading/flash_manager.h"

#include "framework/loading/loading_manager.h"
#include "framework/object_tweens.h"
#include "framework/yield.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/canvas_group.h"
#include "platform/tween/tween_manager.h"

void FlashManager::Fields(engine::FieldVisitor& v) { v.Field("flash", flash); }

void FlashManager::Start() {
  gameObject().world().MarkPersistent(gameObject());
  if (auto* f = flash.Get()) _root = engine::Ref<engine::Object>(f->gameObject().parent());
  if (!_root.Get()) engine::Log::Warning("FlashManager: no flash group set, flashes are not shown");
  Show(false);
}

void FlashManager::Show(bool shown) {
  if (auto* r = _root.Get()) r->SetActive(shown);
}

void FlashManager::Flash(float time, Callback<> complete, Callback<> hide) {
  auto* group = flash.Get();
  if (!group) {
    // Without the flash the caller's work still has to happen.
    Invoke(complete);
    Invoke(hide);
    return;
  }
  Show(true);
  group->alpha = 0;
  engine::Ref<FlashManager> self(*this);
  auto seq = engine::TweenManager::Current().CreateSequence();
  seq.SetTarget(this);
  seq.Append(TweenGroupAlpha(*group, 1, time, engine::Ease::Linear));
  seq.AppendCallback([complete] { Invoke(complete); });
  seq.Append(TweenGroupAlpha(*group, 0, FadeOutTime, engine::Ease::Linear));
  seq.AppendCallback([self, hide] {
    Invoke(hide);
    if (auto* m = self.Get()) m->Show(false);
  });
}

void FlashManager::FlashScene(std::string nameScene) {
  engine::RoutineScheduler::Current().Start(FlashSceneRoutine(std::move(nameScene)), this);
}

engine::Routine FlashManager::FlashSceneRoutine(std::string nameScene) {
  auto* group = flash.Get();
  Show(true);
  if (group) {
    group->alpha = 0;
    TweenGroupAlpha(*group, 1, FadeOutTime, engine::Ease::Linear);
  }
  // Waits as long as the fade-in, so the scene changes at full alpha. The three waits of 0.25 s
  // make the routine last about 0.75 s.
  co_await Yield::GetTime(FadeOutTime);
  gameObject().world().LoadScene(nameScene);
  co_await Yield::GetTime(FadeOutTime);
  // No loading bar runs on this path, so the manager's callback lists are run from here, one wait
  // after the scene change.
  if (auto* loading = LoadingManager::Instance()) {
    loading->CallEventLoadData();
    loading->CallEventEndLoading();
  }
  // Fetched again, since the group may have gone during the waits.
  if (auto* g = flash.Get()) TweenGroupAlpha(*g, 0, FadeOutTime, engine::Ease::Linear);
  co_await Yield::GetTime(FadeOutTime);
  Show(false);
}
