#pragma once
// One germ: three hit points, half a second of spray for each, shrinking as it is hurt, and a
// death animation of its colour after which its place is free again.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class SkeletonGraphic;
}

namespace Hospital {

class DentistRoom;
class VirusController;

class Virus : public engine::Component {
 public:
  static constexpr const char* kGunTarget = "Gun Target";
  static constexpr float kArriveFrom = 0.3f;
  static constexpr float kArriveSeconds = 0.5f;
  static constexpr float kShrinkSeconds = 0.1f;

  // Editor fields.
  engine::Ref<engine::SkeletonGraphic> anim;
  std::string type = "green";  // the colour word of its death animation
  float maxHp = 3;
  float timeGetScale = 0.5f;

  float currentHp = 3;
  float lazerStayTime = 0;
  bool isDeath = false;

  void Fields(engine::FieldVisitor& v) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void InitNew(int index);
  int Id() const { return _id; }

 private:
  DentistRoom* Room() const;
  VirusController* Controller();
  bool Hurtable();
  void UpdateVirus();

  engine::Ref<VirusController> _virusController;
  int _id = 0;
  engine::TweenHandle _scale;
};

}  // namespace Hospital
