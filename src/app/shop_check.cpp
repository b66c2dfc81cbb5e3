/*
 * Connects the bench's buttons when it starts: the two shop buttons open the food shop at their
 * own page, and the bank buttons call the currency bar's bank action.
 */
#include "app/shop_check.h"

#include "shared/money.h"
#include "shared/panels/panel_controller.h"

namespace app {

namespace {

// The page is copied into the listener, so changing the field after Start() has no effect; without
// a controller at click time, nothing opens.
Event<>::Subscription OpenShopOnClick(ButtonScaleAnimation* button, int page) {
  if (!button) return {};
  return button->OnClick().Listen([page] {
    if (PanelController* panels = PanelController::Instance) panels->OpenShop(nullptr, nullptr, page);
  });
}

}  // namespace

void ShopCheck::Fields(engine::FieldVisitor& v) {
  v.Field("shopButton", shopButton);
  v.Field("asianButton", asianButton);
  v.Field("bankButtons", bankButtons);
  v.Field("page", page);
  v.Field("asianPage", asianPage);
}

void ShopCheck::Start() {
  _clicks.push_back(OpenShopOnClick(shopButton.Get(), page));
  _clicks.push_back(OpenShopOnClick(asianButton.Get(), asianPage));
  for (const auto& b : bankButtons)
    if (ButtonScaleAnimation* button = b.Get()) _clicks.push_back(button->OnClick().Listen([] {
        if (Money* bar = Money::Instance) bar->ButtonBank();
      }));
}

}  // namespace app
