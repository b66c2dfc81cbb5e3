/*
 * Turns a click on a town button into one call on the town's controller. Awake subscribes to the
 * ButtonScaleAnimation on the same object, and each click then runs Press, which picks the handler
 * by the action set in the scene.
 */
#include "world/world_button.h"

#include "framework/widgets/button_scale_animation.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "shared/money.h"
#include "world/world_controller.h"

void WorldButton::Fields(engine::FieldVisitor& v) {
  // The labels follow the order of Action's values: MoneyBank is eighth here and 7 there.
  v.Field("action", action, {"Home", "Hospital", "Setting", "Bank", "FoodShop", "FashionShop", "MiniGames", "MoneyBank"});
}

void WorldButton::Awake() {
  ButtonScaleAnimation* button = GetComponent<ButtonScaleAnimation>();
  if (!button) {
    engine::Log::Warning("WorldButton " + gameObject().Path() + " has no ButtonScaleAnimation to press it");
    return;
  }
  engine::Ref<WorldButton> self(this);
  _click = button->OnClick().Listen(engine::WhileAlive(self, [](WorldButton& b) { b.Press(); }));
}

void WorldButton::Press() const {
  WorldController* town = WorldController::Instance;
  if (!town) return;
  switch (action) {
    case Action::Home: town->ButtonHome(); break;
    case Action::Hospital: town->ButtonHospital(); break;
    case Action::Setting: town->ButtonSetting(); break;
    case Action::Bank: town->ButtonBank(); break;
    case Action::FoodShop: town->ButtonFoodShop(); break;
    case Action::FashionShop: town->ButtonFashionShop(); break;
    case Action::MiniGames: town->ButtonMiniGames(); break;
    case Action::MoneyBank:
      // Goes through Money rather than the controller, and only when Money has its openBankPanel;
      // otherwise the press is just logged.
      if (Money* money = Money::Instance; money && money->openBankPanel) money->ButtonBank();
      else engine::Log::Info("Town: no bank to open from the money bar; press refused");
      break;
  }
}
