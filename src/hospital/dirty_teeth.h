#pragma once
// The trigger area over one plaque spot: it counts the seconds a brush scrubs it (the manual
// brush only while it moves, the U-brush held still too) and tells the room, which fades the
// spot. A spot takes a quarter of a second in all; after that it reports nothing more.
#include "platform/scene/component.h"

namespace Hospital {

class DentistRoom;

class DirtyTeeth : public engine::Component {
 public:
  static constexpr const char* kBrushHead = "Brush Head";
  static constexpr const char* kUBrushHead = "U_Brush Head";

  int id = 1;  // 1 to 13
  float stayTime = 0;
  float maxTime = 0.25f;

  void Fields(engine::FieldVisitor& v) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

 private:
  DentistRoom* Room() const;
};

}  // namespace Hospital
