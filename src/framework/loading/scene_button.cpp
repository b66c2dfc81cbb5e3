/*
 * Links the click of the button beside it to a scene load, by way of the loading manager.
 */
#include "framework/loading/scene_button.h"

#include "framework/loading/loading_manager.h"
#include "framework/widgets/button_scale_animation.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"

void SceneButton::Fields(engine::FieldVisitor& v) { v.Field("scene", scene); }

void SceneButton::Awake() {
  ButtonScaleAnimation* button = GetComponent<ButtonScaleAnimation>();
  if (!button) {
    engine::Log::Warning("SceneButton " + gameObject().Path() + " has no ButtonScaleAnimation to press it");
    return;
  }
  engine::Ref<SceneButton> self(this);
  // The subscription is held in _click, and WhileAlive keeps a click from reaching a SceneButton
  // that is gone.
  _click = button->OnClick().Listen(engine::WhileAlive(self, [](SceneButton& b) { b.Press(); }));
}

void SceneButton::Press() const {
  LoadingManager* loading = LoadingManager::Instance();
  if (!loading) {
    engine::Log::Warning("SceneButton: no loading manager to go to " + scene);
    return;
  }
  // Without this check a second press would reach Begin, which kills the load in progress and
  // starts over.
  if (loading->IsShown()) return;
  loading->LoadScene(scene, 1);
}
