// The food shop opened through the panel controller: buying one unit a tap, the prices against
// the money, a video's price, the slots bound to the catalogue, the two backgrounds by page, the
// free coins and the bank while it is open.
#include <gtest/gtest.h>

#include <set>

#include "core/game_utils.h"
#include "framework/effects/text_effect_manager.h"
#include "framework/language/language_manager.h"
#include "framework/widgets/button_scale_animation.h"
#include "framework/widgets/page_swiper.h"
#include "one_commit.h"
#include "platform/scene/ui/image.h"
#include "shared/popups/out_of_money_popup.h"
#include "shop_fixture.h"

using shop_test::ShopScene;

namespace {

// Looks through the effect manager's texts for one now on show. Entries can be empty or inactive,
// and inactive ones are skipped so that a text left from an earlier effect doesn't count.
bool RisingText(const std::string& content) {
  for (const auto& e : TextEffectManager::Current().EffectTexts())
    if (e && e->IsActive && e->text && e->text->text == content) return true;
  return false;
}

// Builds the event the shop logs for a purchase, with the version as the second word: "Buy_", the
// version, "_Food_Shop_" and the food's name.
std::string BoughtEvent(FoodType type) {
  return "Buy_" + GameUtils::Version() + "_Food_Shop_" + std::string(FoodTypeName(type));
}

}  // namespace

TEST(FoodShop, ExactCoinsBuyOneUnitAndLeaveNothing) {
  ShopScene g;
  g.OpenShop(2);
  // The price comes from the catalogue, so the balance is exactly enough whatever the catalogue
  // asks.
  const int price = GameState::Current().Food().GetFood(FoodType::Pizza)->Price.Value;
  g.SetCoins(price);
  const int before = g.Stock(FoodType::Pizza);
  ItemFoodShop& pizza = g.Slot(FoodType::Pizza);
  g.Tap(pizza.Point());
  EXPECT_EQ(g.Coins(), 0);
  EXPECT_EQ(g.Stock(FoodType::Pizza), before + 1);
  // Stock and saved count are compared separately: the purchase must reach the save as well as the
  // food in memory.
  EXPECT_EQ(g.Saved(FoodType::Pizza), before + 1);
  EXPECT_EQ(ShopScene::Text(pizza.foodCount), std::to_string(before + 1));
  EXPECT_EQ(g.barCoins->text, "0");
  EXPECT_TRUE(RisingText("+1"));
  EXPECT_TRUE(g.door->Logged(BoughtEvent(FoodType::Pizza)));
  // With nothing left the next tap charges nothing and adds nothing.
  g.Tap(pizza.Point());
  EXPECT_EQ(g.Coins(), 0);
  EXPECT_EQ(g.Stock(FoodType::Pizza), before + 1);
}

TEST(FoodShop, AKillDuringATapKeepsThePurchaseWholeOrNotAtAll) {
  one_commit::ExpectWholeOrAbsent([](int killAfter) {
    ShopScene g;
    g.OpenShop(2);
    // Saving first puts everything the opening changed on the disk, so the writes that follow
    // belong to the tap.
    g.store.Save();
    ItemFoodShop& pizza = g.Slot(FoodType::Pizza);
    // The tap is split so that the kill is set between its halves: the press is already done, and
    // whatever the release sets off falls under it. Each replay builds a scene of its own, so one
    // kill point can't affect the next.
    g.Press(pizza.Point());
    one_commit::Played p;
    one_commit::KillAt(g.store, killAfter, p);
    g.Release(pizza.Point());
    one_commit::Done(g.store, p);
    return p;
  });
}

TEST(FoodShop, ShortOfMoneyBuysNothingAndTheOutOfMoneyPopupLeadsToTheBankAndBack) {
  struct Case {
    FoodType food;
    LockedType currency;
  };
  // One food priced in coins and one in gems, since the popup has to tell which currency ran out.
  // The assertion on the price type below stops the test if the catalogue no longer matches this
  // choice.
  for (Case c : {Case{FoodType::Pizza, LockedType::Coin}, Case{FoodType::Sushi, LockedType::Gem}}) {
    SCOPED_TRACE(FoodTypeName(c.food));
    ShopScene g;
    FoodShop& shop = g.OpenShop(1);
    const int price = GameState::Current().Food().GetFood(c.food)->Price.Value;
    ASSERT_EQ(GameState::Current().Food().GetFood(c.food)->Price.Type, c.currency);
    GameState::Current().Wallet().Set(c.currency, price - 1);
    const int before = g.Stock(c.food);
    // The purchase is called directly instead of tapped, so the food need not be on the page that
    // is open.
    shop.ButtonBuy(c.food, g.Slot(c.food).Point());
    g.Run(0.5f);
    EXPECT_EQ(GameState::Current().Wallet().Balance(c.currency), price - 1);
    EXPECT_EQ(g.Stock(c.food), before);
    EXPECT_FALSE(g.door->Logged(BoughtEvent(c.food)));
    OutOfMoneyPopup* popup = g.popups->OutOfMoney();
    ASSERT_TRUE(popup && popup->IsOpen());
    EXPECT_EQ(popup->IsCoin(), c.currency == LockedType::Coin);

    // Bought elsewhere meanwhile: the popup's going redraws the shop.
    Food& food = *GameState::Current().Food().GetFood(c.food);
    // This adds a unit behind the shop's back, without a redraw from the shop. The label can show
    // before + 1 only if the popup's closing refreshes it.
    GameState::Current().Food().BuyFood(food, 1);
    popup->ButtonGoToBank();
    g.Run(0.5f);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(ShopScene::Text(g.Slot(c.food).foodCount), std::to_string(before + 1));
    PanelVirtual* bank = g.panels->Panel(PanelController::Kind::Bank);
    ASSERT_TRUE(bank && bank->IsOpen());
    // The bank hides the shop without closing it for good: closing the bank brings the same panel
    // back and makes it the top one again.
    EXPECT_FALSE(shop.IsOpen()) << "the bank covers the shop alone";
    bank->ButtonClose();
    EXPECT_TRUE(shop.IsOpen());
    EXPECT_EQ(g.panels->TopPanel(), &shop);
  }
}

TEST(FoodShop, PricesTurnRedOnlyWhenTheMoneyIsStrictlyShort) {
  struct Case {
    FoodType food;
    int money;  // less than the price by this much
    bool red;
  };
  ShopScene g;
  FoodShop& shop = g.OpenShop(1);
  for (Case c : {Case{FoodType::Pizza, 0, false}, Case{FoodType::Pizza, 1, true}, Case{FoodType::Sushi, 0, false},
                 Case{FoodType::Sushi, 1, true}, Case{FoodType::Chilli, 1, false}}) {
    // Only the price's own currency gets money and the other is set to 0, so a price judged by the
    // wrong balance would show. Chilli is paid by video: both balances are 0, its 1 is not used,
    // and its price must still not turn red.
    const DataStateLocked price = GameState::Current().Food().GetFood(c.food)->Price;
    // A video's price has no balance: both balances empty.
    g.SetCoins(price.Type == LockedType::Coin ? price.Value - c.money : 0);
    g.SetGems(price.Type == LockedType::Gem ? price.Value - c.money : 0);
    // The balances change while the shop is already open, so the prices are redrawn here before
    // their colours are read.
    shop.RefreshData();
    engine::Color expected = c.red ? ItemFoodShop::kPriceShortColor : ItemFoodShop::kPriceColor;
    EXPECT_EQ(ShopScene::Colour(g.Slot(c.food).priceText), expected) << FoodTypeName(c.food) << " " << c.money;
  }
}

TEST(FoodShop, AVideosPriceIsFreeForAVideoWatchedToItsEnd) {
  ShopScene g;
  g.OpenShop(1);
  ItemFoodShop& chilli = g.Slot(FoodType::Chilli);
  ASSERT_EQ(GameState::Current().Food().GetFood(FoodType::Chilli)->Price.Type, LockedType::Ads);
  g.SetCoins(0);
  g.SetGems(0);
  g.Shop()->RefreshData();
  EXPECT_EQ(ShopScene::Colour(chilli.priceText), ItemFoodShop::kPriceColor);
  // The picture beside the price follows its type: index 2 is for a video, and index 1, checked in
  // a later test, is for gems.
  EXPECT_EQ(chilli.priceImage->sprite, chilli.sprites[2]);
  const int before = g.Stock(FoodType::Chilli);

  // Closed early: nothing, and a later request works.
  g.Shop()->ButtonBuy(FoodType::Chilli, chilli.Point());
  ASSERT_EQ(g.door->pending.size(), 1u);
  // A request can end without a reward in two ways, closed early or not ready. Neither may add a
  // unit or leave the shop waiting, or the next press would ask for no video.
  g.door->CloseEarly();
  g.Shop()->ButtonBuy(FoodType::Chilli, chilli.Point());
  g.door->NotReady();
  EXPECT_EQ(g.Stock(FoodType::Chilli), before);

  g.Shop()->ButtonBuy(FoodType::Chilli, chilli.Point());
  g.door->Watch();
  // One unit in all for three requests: the two that failed must not be paid late along with the
  // one watched.
  EXPECT_EQ(g.Stock(FoodType::Chilli), before + 1);
  EXPECT_EQ(g.Saved(FoodType::Chilli), before + 1);
  EXPECT_EQ(ShopScene::Text(chilli.foodCount), std::to_string(before + 1));
  EXPECT_EQ(g.Coins(), 0);
  EXPECT_EQ(g.Gems(), 0);
  EXPECT_TRUE(g.door->Logged(BoughtEvent(FoodType::Chilli)));
}

TEST(FoodShop, ASlotWhoseFoodIsListedTwiceShowsTheLaterRecord) {
  FoodData foods = shop_test::ShippedFoods();
  // Copies the shipped Pizza, which must be in the list as the result of the search is
  // dereferenced directly. The copy then gets another currency, price and ability, so each label
  // shows which record it was drawn from.
  Food later = *std::find_if(foods.foods.begin(), foods.foods.end(), [](const Food& f) { return f.Type == FoodType::Pizza; });
  later.Price = {LockedType::Gem, 7};
  later.Ability = 77;
  // Added at the end, the copy is the later of two Pizza records, and the slot must show 7 gems
  // and +77% instead of the first one's values.
  foods.foods.push_back(later);
  ShopScene g(std::move(foods));
  g.OpenShop(2);
  ItemFoodShop& pizza = g.Slot(FoodType::Pizza);
  EXPECT_EQ(ShopScene::Text(pizza.priceText), "7");
  EXPECT_EQ(ShopScene::Text(pizza.abilityText), "+77%");
  EXPECT_EQ(pizza.priceImage->sprite, pizza.sprites[1]);
}

TEST(FoodShop, EveryFoodAndMedicineHasOneSlot) {
  ShopScene g;
  FoodShop& shop = g.OpenShop(1);
  std::set<FoodType> sold;
  for (std::size_t i = 0; i < shop.itemShops.size(); ++i) {
    const Food* food = shop.SlotFood(int(i));
    ASSERT_NE(food, nullptr) << "slot " << i << " sells nothing";
    EXPECT_EQ(food->Type, shop.itemShops[i]->type);
    // insert reports false for a food already in the set, which is how a second slot for the same
    // food is found.
    EXPECT_TRUE(sold.insert(food->Type).second) << FoodTypeName(food->Type) << " has two slots";
  }
  // No food was sold twice, so equal counts mean that the slots and the foods match one to one and
  // no food is left without a slot.
  EXPECT_EQ(sold.size(), GameState::Current().Food().Foods().size());
  EXPECT_FALSE(g.Logged("FoodShop:"));
}

TEST(FoodShop, OpenedOnAnAsianPageShowsTheDefaultBackgroundUntilASwipe) {
  ShopScene g;
  // Page 12 lies in the range of the Asian background, yet opening there keeps the default: the
  // choice is made when a page is turned, not when the shop opens.
  FoodShop& shop = g.OpenShop(12);
  EXPECT_EQ(shop.Page(), 12);
  EXPECT_EQ(shop.bg->sprite, shop.bgDefault);
  EXPECT_EQ(shop.bgSwiper->sprite, shop.bgDefault);
  // A swipe to the left brings the next page, from page 10 on the Asian one on both.
  g.Swipe({3, 0}, {-3, 0});
  EXPECT_EQ(shop.Page(), 13);
  EXPECT_EQ(shop.bg->sprite, shop.bgAsian);
  EXPECT_EQ(shop.bgSwiper->sprite, shop.bgAsian);
  // Back below page 10 the default one returns.
  shop.JumpToTab(10);
  // From 10 to 9 and back crosses the border in both directions: 9 is the last page with the
  // default background and 10 the first with the Asian one.
  shop.pageSwiper->Previous();
  EXPECT_EQ(shop.Page(), 9);
  EXPECT_EQ(shop.bg->sprite, shop.bgDefault);
  shop.pageSwiper->Next();
  EXPECT_EQ(shop.bgSwiper->sprite, shop.bgAsian);
}

TEST(FoodShop, ASwipeThatStartsOnAFoodBuysNothing) {
  ShopScene g;
  FoodShop& shop = g.OpenShop(2);
  // There is money enough for a pizza, as the tap at the end shows, so the swipe's failure to buy
  // is due to the movement and not to a short balance.
  g.SetCoins(1000);
  ItemFoodShop& pizza = g.Slot(FoodType::Pizza);
  const int before = g.Stock(FoodType::Pizza);
  // Along the card, so the finger is still on it when it lifts.
  g.Swipe(pizza.Point() + engine::Vec2{1.5f, 0}, pizza.Point() + engine::Vec2{-1.5f, 0});
  EXPECT_EQ(shop.Page(), 3);
  EXPECT_EQ(g.Stock(FoodType::Pizza), before);
  EXPECT_EQ(g.Coins(), 1000);
  g.Run(0.5f);
  // The next plain tap buys again.
  shop.JumpToTab(2);
  g.Tap(pizza.Point());
  EXPECT_EQ(g.Stock(FoodType::Pizza), before + 1);
}

TEST(FoodShop, TheFreeCoinsVideoPaysExactlyAHundredEvenWhenTheFlightIsCut) {
  ShopScene g;
  FoodShop& shop = g.OpenShop(1);
  g.SetCoins(30);
  g.Tap(g.At(shop.watchCoinButton->gameObject()));
  ASSERT_EQ(g.door->pending.size(), 1u);
  EXPECT_EQ(g.Coins(), 30) << "nothing is paid before the video's end";
  g.door->Watch();
  // Saved at once; the bar starts from the old balance and counts up as the coins land.
  EXPECT_EQ(g.Coins(), 130);
  // The wallet and the label differ on purpose here: the wallet already holds 130, while the bar
  // shows 30 until the flying coins bring it up.
  EXPECT_EQ(g.barCoins->text, "30");
  EXPECT_TRUE(g.door->Logged("Ads_" + GameUtils::Version() + "_Coin_Shop"));
  g.Run(3);
  EXPECT_EQ(g.barCoins->text, "130");

  // Closed while the coins fly: the balance keeps the hundred and gains nothing more.
  g.Tap(g.At(shop.watchCoinButton->gameObject()));
  g.door->Watch();
  // One step puts the coins in flight before the shop closes, so the close interrupts them midway.
  g.Step();
  shop.ButtonClose();
  EXPECT_EQ(g.Coins(), 230);
  g.Run(3);
  // 130 + 100 = 230. If the landing coins paid again the balance would be 330, and if the close
  // cancelled the payment it would be 130.
  EXPECT_EQ(g.Coins(), 230);
  EXPECT_EQ(g.barCoins->text, "230");
}

TEST(FoodShop, AFreeCoinsVideoClosedEarlyPaysNothing) {
  ShopScene g;
  FoodShop& shop = g.OpenShop(1);
  g.SetCoins(30);
  shop.ButtonWatchCoin();
  g.door->CloseEarly();
  shop.ButtonWatchCoin();
  g.door->NotReady();
  // Time passes before the check so that a payment or a coin flight started by mistake would have
  // shown by now.
  g.Run(2);
  EXPECT_EQ(g.Coins(), 30);
  EXPECT_EQ(g.barCoins->text, "30");
  EXPECT_FALSE(g.door->Logged("Ads_" + GameUtils::Version() + "_Coin_Shop"));
}

TEST(FoodShop, TheBankHidesTheShopWhileItIsOpenAndBringsItBackRedrawn) {
  ShopScene g;
  FoodShop& shop = g.OpenShop(2);
  Callback<> bankOpen, bankClose;
  // The bar's way of opening the bank is replaced by one that only keeps the two callbacks. No
  // real bank opens, and the test plays its opening and closing by calling them.
  g.money->openBankPanel = [&](Callback<> open, Callback<> close) {
    bankOpen = std::move(open);
    bankClose = std::move(close);
  };
  // The bar above the shop: its bank button.
  g.money->ButtonBank();
  ASSERT_TRUE(bankOpen && bankClose);
  bankOpen();
  EXPECT_FALSE(shop.IsOpen());
  // Bought meanwhile elsewhere: the shop shows it when it comes back.
  Food& pizza = *GameState::Current().Food().GetFood(FoodType::Pizza);
  GameState::Current().Food().BuyFood(pizza, 2);
  bankClose();
  EXPECT_TRUE(shop.IsOpen());
  EXPECT_EQ(ShopScene::Text(g.Slot(FoodType::Pizza).foodCount), std::to_string(pizza.Current));

  // Closed, the shop leaves the bar's bank to the scene.
  shop.ButtonClose();
  EXPECT_EQ(g.closed, 1);
  // The kept callbacks are emptied before the next press, so what is found in them afterwards
  // comes from that press. Both stay empty, as the closed shop no longer hands its own to the bar.
  bankOpen = bankClose = nullptr;
  g.money->ButtonBank();
  EXPECT_FALSE(bankOpen);
  EXPECT_FALSE(bankClose);
}

TEST(FoodShop, ReopenedItTurnsToTheCallersPageAndShowsWhatWasEatenMeanwhile) {
  ShopScene g;
  FoodShop& shop = g.OpenShop(3);
  EXPECT_EQ(shop.Page(), 3);
  engine::Json state;
  shop.DumpState(state);
  EXPECT_EQ(state["page"], 3);
  shop.ButtonClose();
  Food& sick = *GameState::Current().Food().GetFood(FoodType::Sick);
  // The whole stock is eaten while the shop is closed, so the slot must read 0 on reopening
  // instead of the count drawn the first time.
  GameState::Current().Food().UseFood(sick, sick.Current);
  g.OpenShop(1);
  EXPECT_EQ(g.opened, 2);
  EXPECT_EQ(g.Shop(), &shop) << "the shop is made once for the scene";
  EXPECT_EQ(shop.Page(), 1);
  EXPECT_EQ(ShopScene::Text(g.Slot(FoodType::Sick).foodCount), "0");
}

TEST(FoodShop, TheNamesFollowTheLanguageAtOnce) {
  ShopScene g;
  g.OpenShop(2);
  const Food& pizza = *GameState::Current().Food().GetFood(FoodType::Pizza);
  EXPECT_EQ(ShopScene::Text(g.Slot(FoodType::Pizza).nameText), pizza.Name);
  LanguageManager* language = LanguageManager::Instance;
  ASSERT_NE(language, nullptr);
  language->SetLanguage_Vietnamese();
  // One step is enough for the labels to change, with the shop left open and no refresh called.
  // The food's name comes from its own record, while the video's price is a word that has to be
  // translated too.
  g.Step();
  EXPECT_EQ(ShopScene::Text(g.Slot(FoodType::Pizza).nameText), pizza.NameVie);
  EXPECT_EQ(ShopScene::Text(g.Slot(FoodType::Chilli).priceText), "Miễn phí");
}
