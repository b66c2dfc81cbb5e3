#pragma once
// A piece of a room that is only there to look at (a sofa, a television, a picture): a tap makes
// it squash or wiggle and gives a sound, and changes nothing else. It takes no tap while an
// action holds the input lock or a guided step asks for something else.
#include <string>

#include "framework/audio/sound_type.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/input/pointer_event.h"
#include "platform/tween/tween_handle.h"

class Decoration : public engine::Component, public engine::IPointerDownHandler {
 public:
  enum class Motion { Squash, Wiggle };
  static constexpr float kSeconds = 0.12f;  // each half of the squash or each swing of the wiggle
  static constexpr float kSquash = 0.12f;   // how far the squash flattens
  static constexpr float kWiggle = 6;       // degrees

  // Editor fields.
  Motion motion = Motion::Squash;
  std::string sound = "Boing";

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEventData& e) override;

  // Answers a tap if it may now; true when it did.
  bool Tap();
  bool Playing() const { return _tween.IsActive(); }

 private:
  void Rest();

  SoundType _sound = SoundType::Boing;
  engine::Vec3 _scale{1, 1, 1};
  float _rotation = 0;
  engine::TweenHandle _tween;
};
