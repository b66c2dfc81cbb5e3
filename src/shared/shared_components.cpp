/*
 * Ties each shared component type to the text name under which a scene or template asks for it.
 * The function keeps no state of its own and writes into the registry it is given, so it has to
 * run before that registry is used to load anything that names these types.
 */
#include "shared/shared_components.h"

#include "platform/scene/component_registry.h"
#include "shared/cat/bone_follower.h"
#include "shared/cat/cat_body.h"
#include "shared/cat/pointer.h"
#include "shared/decoration.h"
#include "shared/fx_bumble.h"
#include "shared/fx_bumble_fly.h"
#include "shared/money.h"
#include "shared/panels/bank.h"
#include "shared/panels/fashion_shop.h"
#include "shared/panels/fashion_shop_item.h"
#include "shared/panels/food_shop.h"
#include "shared/panels/item_food_shop.h"
#include "shared/panels/mini_games.h"
#include "shared/panels/panel_button.h"
#include "shared/panels/panel_controller.h"
#include "shared/panels/panel_on_start.h"
#include "shared/popups/out_of_money_popup.h"
#include "shared/popups/popup_button.h"
#include "shared/popups/popup_controller.h"
#include "shared/popups/setting.h"
#include "shared/town_lab.h"
#include "shared/water_drops.h"

// The type and its name are written separately and the compiler does not compare them: a swapped
// pair still builds and gives a scene the wrong component.
void RegisterSharedComponents(engine::ComponentRegistry& registry) {
  registry.Register<Money>("Money");
  registry.Register<FxBumble>("FxBumble");
  registry.Register<FxBumbleFly>("FxBumbleFly");
  registry.Register<WaterDrops>("WaterDrops");
  registry.Register<CatBody>("CatBody");
  registry.Register<BoneFollower>("BoneFollower");
  registry.Register<Pointer>("Pointer");
  registry.Register<Decoration>("Decoration");
  registry.Register<PanelController>("PanelController");
  registry.Register<FoodShop>("FoodShop");
  registry.Register<MiniGames>("MiniGames");
  registry.Register<PopupController>("PopupController");
  // The concrete popups have entries and their base PopupVirtual has none, so a template names the
  // popup it wants.
  registry.Register<OutOfMoneyPopup>("OutOfMoneyPopup");
  registry.Register<Setting>("Setting");
  registry.Register<ItemFoodShop>("ItemFoodShop");
  // The bank, and the buttons of the panels' and popups' templates.
  registry.Register<Bank>("Bank");
  registry.Register<PanelButton>("PanelButton");
  registry.Register<PopupButton>("PopupButton");
  registry.Register<TownLab>("TownLab");
  // The wardrobe shop.
  registry.Register<FashionShop>("FashionShop");
  registry.Register<FashionShopItem>("FashionShopItem");
  registry.Register<PanelOnStart>("PanelOnStart");
}
