#pragma once
// A bench for the town's panels on their own: buttons that open the food shop on a chosen page
// through the scene's panel controller, as the town and the home do, and a currency bar above
// the panels whose pills open the bank. Used by the FoodShopCheck scene.
#include <vector>

#include "framework/widgets/button_scale_animation.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"

namespace app {

class ShopCheck : public engine::Component {
 public:
  engine::Ref<ButtonScaleAnimation> shopButton;
  engine::Ref<ButtonScaleAnimation> asianButton;
  std::vector<engine::Ref<ButtonScaleAnimation>> bankButtons;
  int page = 1;
  int asianPage = 10;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 private:
  std::vector<Event<>::Subscription> _clicks;
};

}  // namespace app
