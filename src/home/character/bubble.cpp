/*
 * Swaps the icon's picture to match a thought and switches the whole bubble object on or off.
 * State stores the type before it looks for the icon or the picture, so Current answers even when
 * nothing could be drawn.
 */
#include "home/character/bubble.h"

#include <array>

#include "platform/base/log.h"
#include "home/rooms/sprite_size.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"

namespace Home {

namespace {

constexpr std::array<std::string_view, Bubble::kTypeCount> kNames{"Bath", "Full", "Hungry", "Play",
                                                                  "Sick", "Sleep", "Teeth", "Toilet"};

}  // namespace

std::string_view Bubble::TypeName(BubbleType type) {
  int i = int(type);
  return i >= 0 && i < kTypeCount ? kNames[std::size_t(i)] : "?";
}

void Bubble::Fields(engine::FieldVisitor& v) {
  v.Field("icon", icon);
  v.Field("sprites", sprites);
  v.Field("scale", scale);
}

void Bubble::State(BubbleType type) {
  _type = type;
  engine::Image* image = icon.Get();
  std::size_t i = std::size_t(type);
  if (!image) return;
  // A negative type becomes a huge index in the conversion, so this one test catches it as well as
  // a list that is too short.
  if (i >= sprites.size()) {
    engine::Log::Warning("Bubble: no picture for " + std::string(TypeName(type)) + " on " + gameObject().Path());
    return;
  }
  ShowSprite(*image, sprites[i], scale);
}

void Bubble::Show(bool visible) { gameObject().SetActive(visible); }

bool Bubble::IsShown() const { return gameObject().activeSelf(); }

}  // namespace Home
