#pragma once
// Fades and locks a whole branch of the UI at once.
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Load(const FieldReader& f) override {
    f.Read("alpha", alpha);
    f.Read("interactable", interactable);
    f.Read("blocksRaycasts", blocksRaycasts);
  }
};

}  // namespace engine
