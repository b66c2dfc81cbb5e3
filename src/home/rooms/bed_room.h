#pragma once
// The bedroom: the bed the cat lies in and the lamp and night that go with its sleep.
#include "home/rooms/room_parts.h"

namespace Home {

class BedRoom : public engine::Component {
 public:
  engine::Ref<engine::Object> bedTarget;  // where the cat lies; its parent holds the cat
  engine::Ref<engine::Object> night;
  engine::Ref<engine::Image> lamp;
  std::string lampOn;
  std::string lampOff;

  bool isBed = false;  // the cat lies in bed

  void Fields(engine::FieldVisitor& v) override;
  void OnDisable() override;

  engine::Object* BedTarget() const;
  // The world x and y of the lamp.
  engine::Vec2 Position() const;

  // Out of bed: the lamp on, the night over, the bed empty.
  void GoToLight();
};

}  // namespace Home
