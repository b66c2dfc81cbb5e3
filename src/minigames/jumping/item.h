#pragma once
// One step of the tower: a platform picture dealt from a few variants, a mark some steps carry
// and the clock some carry for extra time. Its horizontal scale says which way it sticks out:
// positive, to the left, stood on from the left; negative, to the right.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace Jumping {

class Item : public engine::Component {
 public:
  enum class Side { Left, Right };

  // Editor fields.
  engine::Ref<engine::Image> icon;
  std::vector<std::string> sprites;  // one is chosen each time the step is dealt
  engine::Ref<engine::Object> fall;     // the mark
  engine::Ref<engine::Object> element;  // the clock

  void Fields(engine::FieldVisitor& v) override;

  // Deals the step again: `rotate` is 1 (sticks out left) or -1 (right); the mark and the clock
  // shown or not; a random picture at its own size.
  void Show(int rotate, bool isFall, bool isElement);
  bool IsElement() const;
  bool IsFall() const;
  void HideElement();
  // The side the cat stands on to land on it.
  Side Faces() const;
  // The picture it was last dealt.
  const std::string& Sprite() const { return _sprite; }

 private:
  std::string _sprite;
};

inline const char* SideName(Item::Side side) { return side == Item::Side::Left ? "left" : "right"; }

}  // namespace Jumping
