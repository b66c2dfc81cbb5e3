#pragma once
// Fades and locks a whole branch of the UI at once.
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Fields(FieldVisitor& v) override {
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
  }
};

}  // namespace engine
