#pragma once
// One slot of the food table: a food in stock with its count, dragged from its slot to the
// cat's mouth to feed it; an empty slot shows "+" and offers the food shop instead.
#include <cstdint>

#include "core/food.h"
#include "framework/event.h"
#include "home/rooms/room_parts.h"
#include "platform/scene/input/pointer_event.h"

namespace engine {
class Text;
}

namespace Home {

class ItemFood : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IPointerUpHandler {
 public:
  // Where the count badge sits and how big it is, for a full slot and for an empty one.
  static constexpr engine::Vec2 kCountPosition{100, -40};
  static constexpr engine::Vec2 kPlusPosition{0, 15};
  static constexpr float kPlusScale = 1.2f;

  // Editor fields.
  engine::Ref<engine::Image> foodImage;   // the food's picture, also what the player drags
  engine::Ref<engine::Object> shopButton;  // over the slot: taken while the slot is empty
  engine::Ref<engine::Text> countText;
  std::int32_t mouthMask = 1 << 11;  // the layers of the cat's mouth shape
  engine::Ref<engine::Object> btnMore;    // the count's badge

  // Run-time.
  FoodType type = FoodType::Empty;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // An empty slot: "+" in the middle, the shop button on.
  void Init();
  // A slot holding `value` units of `foodType`, drawn with `icon`.
  void Init(FoodType foodType, const std::string& icon, int value);

  void OnPointerDown(const engine::PointerEventData& e) override;
  // A drag that starts on a food is the food's, never the pager's swipe.
  void OnBeginDrag(const engine::PointerEventData&) override {}
  void OnDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData&) override {}
  // The release, dragged or not: feeds when the bite point is on the mouth, and always brings
  // the food back to its slot.
  void OnPointerUp(const engine::PointerEventData& e) override;
  void OnDisable() override;

  // Whether the food image is away from its slot, held by the player.
  bool IsHeld() const { return _held; }

 private:
  // The lock lets the slots be used: free play, or the tutorial's meals.
  static bool Unlocked();
  bool Accepts() const;
  Food* InStock() const;
  void Drop();
  void PutBack();
  void ButtonShop();

  engine::Vec3 _basePosition;
  bool _pressed = false;  // this press opened the cat's mouth
  bool _held = false;
  Event<>::Subscription _shopClick;
};

}  // namespace Home
