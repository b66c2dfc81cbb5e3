#pragma once
// One of the four broken pieces of the zoomed tooth: the drill wears it away in four seconds of
// contact, which may be broken off and taken up again; its crack picture darkens with the work,
// and when the piece goes it bursts and the room counts it a second later.
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace Hospital {

class DentistRoom;

class BreakTeeth : public engine::Component {
 public:
  static constexpr const char* kDrillHead = "Drill Head";
  static constexpr float kBurstSeconds = 1;

  // Editor fields.
  engine::Ref<engine::Image> img;        // the crack: its alpha is the piece's progress
  engine::Ref<engine::Object> particle;  // the burst
  float maxStayTime = 4;

  float stayTime = 0;
  float breakRatio = 0;
  float totalPoint = 0;

  void Fields(engine::FieldVisitor& v) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  // Takes its present place as home, then resets.
  void Init();
  // Crack clear, counters back to 0, home and hidden.
  void ResetPiece();

 private:
  DentistRoom* Room() const;
  void Broken();

  engine::Vec3 _originPos;
  engine::TweenHandle _fade;
  engine::TweenHandle _burst;
};

}  // namespace Hospital
