/*
 * Deals a step and reads it back from the scene itself: the side lives in the sign of the
 * horizontal scale, the mark and the clock in their objects' active flags. No second copy has to
 * be kept in step with them.
 */
#include "minigames/jumping/item.h"

#include <cmath>

#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "shared/sprite_size.h"

namespace Jumping {

void Item::Fields(engine::FieldVisitor& v) {
  v.Field("icon", icon);
  v.Field("sprites", sprites);
  v.Field("fall", fall);
  v.Field("element", element);
}

void Item::Show(int rotate, bool isFall, bool isElement) {
  if (engine::Object* mark = fall.Get()) mark->SetActive(isFall);
  if (engine::Object* clock = element.Get()) clock->SetActive(isElement);
  if (engine::Image* image = icon.Get(); image && !sprites.empty()) {
    _sprite = sprites[std::size_t(engine::Random::Range(0, int(sprites.size())))];
    ShowSprite(*image, _sprite);
  }
  engine::Vec3 scale = transform().LocalScale();
  // The old sign is dropped first, so dealing a flipped step again does not flip it back: a scale
  // of -1.5 becomes 1.5 for `rotate` 1 and stays -1.5 for -1.
  transform().SetLocalScale({std::fabs(scale.x) * float(rotate < 0 ? -1 : 1), scale.y, scale.z});
}

bool Item::IsElement() const {
  const engine::Object* clock = element.Get();
  return clock && clock->activeSelf();
}

bool Item::IsFall() const {
  const engine::Object* mark = fall.Get();
  return mark && mark->activeSelf();
}

void Item::HideElement() {
  if (engine::Object* clock = element.Get()) clock->SetActive(false);
}

Item::Side Item::Faces() const { return transform().LocalScale().x > 0 ? Side::Left : Side::Right; }

}  // namespace Jumping
