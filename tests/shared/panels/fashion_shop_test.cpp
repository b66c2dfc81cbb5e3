// The wardrobe shop opened through its panel controller over the shipped catalogue: where it
// first opens, the tabs and the grid, trying on without saving, buying with coins or a video,
// wearing and taking off.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/game_utils.h"
#include "framework/widgets/button_scale_animation.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "shared/panels/fashion_shop_grid.h"
#include "shared/sprite_size.h"
#include "wardrobe_shop.h"

namespace wardrobe_test {
namespace {

// The shipped catalogue: group 1 "Tops" has "Shirts" (Stripes 150, Hoodie 250, Polo 200,
// Sailor 300, Jersey by video, Rainbow 8 gems) and "Coats"; group 3 has the one part "Full sets";
// group 0's "Glasses" has five items; the hats hold the video item "Chef".
constexpr const char* kFiveShirtsJerseyWorn =
    R"({"fashionUnlocked":["Shirt/Stripes","Shirt/Hoodie","Shirt/Polo","Shirt/Sailor","Shirt/Jersey"],)"
    R"("fashionSkin":["Body/Body","Shirt/Jersey"],"fashionUsing":["Shirt/Jersey"],"fashionClicked":[]})";

// Gives the height of the object's top edge relative to its anchor: the pivot's position plus the
// part of the height above the pivot. With height 200, pivot y 0.5 and anchored y -100 it is -100
// + 200 * 0.5 = 0, flush with the anchor.
float TopOffset(const engine::Object& o) {
  const engine::RectData& r = o.transform().rect();
  return r.anchoredPosition.y + r.sizeDelta.y * (1 - r.pivot.y);
}

bool Holds(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// Puts the game's version after the first word of an event name: "Click_Fashion_Shop_Tops" becomes
// "Click_", the version, then "_Fashion_Shop_Tops". The name must hold an underscore, because
// without one the last substr throws.
std::string Event(const std::string& rest) { return rest.substr(0, rest.find('_') + 1) + GameUtils::Version() + rest.substr(rest.find('_')); }

TEST(WardrobeShop, FirstOpeningShowsTheSecondGroupScrolledToTheWornRow) {
  WardrobeShop w(kFiveShirtsJerseyWorn);
  FashionShop& shop = w.Open();
  EXPECT_EQ(shop.GroupId(), 1);
  EXPECT_EQ(shop.PartId(), 0);
  // Owned items first: the worn Jersey is the fifth, the first of the second row of four.
  ASSERT_EQ(shop.NumCount(), 4);
  EXPECT_EQ(w.Index("Jersey"), 4);
  EXPECT_EQ(shop.FashionId(), 4);
  w.Run(0.3f);
  // Index 4 in rows of four is row 1, so the content has moved by exactly one row: an item's
  // height of 200 and one spacing.
  EXPECT_FLOAT_EQ(w.ContentY(), 200 + shop.SpacingY()) << "the worn item's row is at the top";
  // Opening alone logs two events, the group's before the part's. Later tests that count events
  // start from these two.
  EXPECT_EQ(w.Events(), (std::vector<std::string>{Event("Click_Fashion_Shop_Tops"), Event("Click_Fashion_Shop_Tops_Shirts")}));
  // The part looked at loses its badge; the group keeps its own while its coats are unseen.
  EXPECT_FALSE(shop.partClicks[0]->activeSelf());
  EXPECT_TRUE(shop.partClicks[1]->activeSelf());
  EXPECT_TRUE(shop.groupClicks[1]->activeSelf());
  EXPECT_EQ(w.Saved().fashionClicked, (std::vector<std::string>{"Shirt"}));
}

TEST(WardrobeShop, NothingWornOpensAtTheTop) {
  WardrobeShop w;
  FashionShop& shop = w.Open();
  w.Run(0.3f);
  EXPECT_EQ(shop.FashionId(), -1);
  EXPECT_FLOAT_EQ(w.ContentY(), 0);
  EXPECT_EQ(w.Saved().fashionSkin, (std::vector<std::string>{"Body/Body"}));
  EXPECT_EQ(shop.anim->state()->GetCurrent(0)->Name(), "idle_normal") << "a cat wearing nothing idles plainly";
}

TEST(WardrobeShop, OpeningSlidesTheMenuInBehindTheFog) {
  WardrobeShop w;
  FashionShop& shop = w.Open();
  engine::Object& menu = *shop.menu;
  // The back button's place is taken before any time runs, because the end of the test expects it
  // at the same distance on the other side of its anchor: it starts at a negative x and ends at
  // -x.
  const engine::Vec2 back = shop.btnBack->transform().AnchoredPosition();
  EXPECT_TRUE(shop.fog->activeSelf());
  EXPECT_FALSE(menu.Child(0)->activeSelf()) << "the menu waits off the edge, empty";
  EXPECT_GT(menu.transform().Position().x, 5.4f);
  EXPECT_LT(back.x, 0);
  // The slide needs time: until it has run, the fog is up and the menu's first child is inactive,
  // so the second half of the checks would fail right after opening.
  w.Run(1.1f);
  EXPECT_FALSE(shop.fog->activeSelf());
  EXPECT_TRUE(menu.Child(0)->activeSelf());
  EXPECT_FLOAT_EQ(menu.transform().AnchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(shop.btnBack->transform().AnchoredPosition().x, -back.x);
}

TEST(WardrobeShop, AGroupWithOnePartGivesItsTabRowToTheGrid) {
  WardrobeShop w;
  FashionShop& shop = w.Open();
  engine::Object& scroll = *shop.scroll;
  EXPECT_FLOAT_EQ(TopOffset(scroll), FashionShop::kPartRowOffset);
  // With one part there is nothing to choose between, so all tabs are hidden and the scroll's top
  // edge moves from kPartRowOffset to 0. The group's selection mark is one object that is moved
  // under the chosen group, which is why its parent is checked.
  shop.ButtonSelectGroup(3);
  EXPECT_EQ(shop.PartId(), 0);
  EXPECT_FLOAT_EQ(TopOffset(scroll), 0);
  for (const auto& tab : shop.parts) EXPECT_FALSE(tab->gameObject().activeSelf());
  EXPECT_EQ(shop.groupSelect->parent(), shop.groups[3].Get());
  // Going on to a group with several parts shows that the change is undone: the scroll gives the
  // row back and exactly three tabs are active, one for each part.
  shop.ButtonSelectGroup(2);
  EXPECT_FLOAT_EQ(TopOffset(scroll), FashionShop::kPartRowOffset);
  EXPECT_EQ(std::count_if(shop.parts.begin(), shop.parts.end(), [](auto& t) { return t->gameObject().activeSelf(); }), 3);
}

TEST(WardrobeShop, FiveItemsInFourColumnsMakeTwoRows) {
  WardrobeShop w;
  FashionShop& shop = w.Open();
  shop.ButtonSelectGroup(0);
  shop.ButtonSelectPart(1);  // five pairs of glasses
  ASSERT_EQ(shop.Fashions().size(), 5u);
  const float h = 200, s = shop.SpacingY();
  // The height is half a spacing above the first row, then an item and a spacing for each row.
  // Five items in four columns need two rows, the second holding a single item.
  EXPECT_FLOAT_EQ(shop.content->transform().SizeDelta().y, s / 2 + 2 * (h + s));
  // The fifth starts the second row, under the first; the rest of the views are hidden.
  const engine::Vec2 first = shop.Items()[0]->transform().AnchoredPosition();
  const engine::Vec2 fifth = shop.Items()[4]->transform().AnchoredPosition();
  EXPECT_FLOAT_EQ(fifth.x, first.x);
  EXPECT_FLOAT_EQ(fifth.y, first.y - (h + s));
  // Positions are those of the item's centre, so the 100 is half of its 200. Across, a full
  // spacing comes before the first column; down, only half a spacing comes before the first row.
  EXPECT_FLOAT_EQ(first.x, 100 + shop.SpacingX());
  EXPECT_FLOAT_EQ(first.y, -(100 + s / 2));
  for (std::size_t i = 5; i < shop.Items().size(); ++i) EXPECT_FALSE(shop.Items()[i]->gameObject().activeSelf());
}

TEST(WardrobeShopGrid, ColumnsFitTheWidthAndShareWhatIsLeft) {
  engine::ScopedLog log;  // a view narrower than an item is warned about
  struct Case {
    float width, spacing;
    int columns;
    float gap;
  };
  // Items 200 wide.
  for (const Case& c : {Case{1000, 20, 4, 40}, Case{900, 20, 4, 20}, Case{899, 20, 3, 74.75f}, Case{150, 20, 1, -25}}) {
    // The columns are as many as fit with the least spacing on both sides of each: four need 4 *
    // 200 + 5 * 20 = 900, so 899 gives three. The width left is then shared among columns + 1
    // gaps: (1000 - 800) / 5 = 40 and (899 - 600) / 4 = 74.75. One column is the minimum, even at
    // width 150, where the gap turns negative: (150 - 200) / 2 = -25.
    FashionGrid g = FashionGrid::Fit(c.width, 200, c.spacing);
    EXPECT_EQ(g.columns, c.columns) << c.width;
    EXPECT_FLOAT_EQ(g.spacingX, c.gap) << c.width;
  }
  // Rows are rounded up, so five items take as much height as eight. An empty part has no rows and
  // keeps only the half spacing at the top.
  EXPECT_FLOAT_EQ(FashionGridHeight(5, 4, 200, 100), 50 + 2 * 300);
  EXPECT_FLOAT_EQ(FashionGridHeight(8, 4, 200, 100), 50 + 2 * 300);
  EXPECT_FLOAT_EQ(FashionGridHeight(0, 4, 200, 100), 50);
}

TEST(WardrobeShop, PricesTurnRedOnlyWhenTheMoneyIsShort) {
  // The three balances lie around the price of 150. The equal one matters most: exactly enough
  // money counts as enough, and the price stays white.
  for (int coins : {149, 150, 151}) {
    WardrobeShop w;
    // The balance is set before the shop opens, so the prices are coloured against it as they are
    // first drawn.
    WardrobeShop::SetCoins(coins);
    w.Open();
    engine::Text* price = w.View("Stripes").PriceText(w.View("Stripes").coin);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text, "150");
    EXPECT_EQ(price->color, coins < 150 ? (engine::Color{1, 0, 0, 1}) : engine::Color::White()) << coins;
    // An item shows the price of its own currency only: Rainbow costs gems, so its coin object is
    // off.
    EXPECT_TRUE(w.View("Rainbow").gem->activeSelf());
    EXPECT_FALSE(w.View("Rainbow").coin->activeSelf());
  }
}

TEST(WardrobeShop, ExactlyTheCoinsNeededBuyAndWearTheItemLeavingNothing) {
  WardrobeShop w;
  WardrobeShop::SetCoins(150);
  FashionShop& shop = w.Open();
  // Sounds from the opening are dropped here, so the single giggle counted below belongs to the
  // purchase.
  w.sounds.Clear();
  // The index is looked up by name because owned items come first in the grid, so an item's
  // position depends on the save.
  shop.ButtonUnlockFashion(w.Index("Stripes"));
  EXPECT_EQ(w.Coins(), 0);
  EXPECT_EQ(w.CoinLabel(), "0") << "the scene's money bar redraws";
  EXPECT_EQ(w.Saved().fashionUnlocked, (std::vector<std::string>{"Shirt/Stripes"}));
  EXPECT_EQ(w.Saved().fashionUsing, (std::vector<std::string>{"Shirt/Stripes"}));
  EXPECT_EQ(w.Saved().fashionSkin, (std::vector<std::string>{"Body/Body", "Shirt/Stripes"}));
  EXPECT_EQ(w.Events().back(), Event("Buy_Fashion_Shop_Shirts_Stripes"));
  // Nothing was worn before: the list found the new one, worn, with its remove button.
  EXPECT_EQ(shop.FashionId(), w.Index("Stripes"));
  EXPECT_TRUE(w.View("Stripes").close->gameObject().activeSelf());
  // The frame shows the item's state: 0 is the worn one, and 2, checked in the remove button's
  // test, is owned but not worn.
  EXPECT_EQ(w.View("Stripes").bg->sprite, shop.fashionStates[0]);
  EXPECT_EQ(shop.anim->state()->GetCurrent(0)->Name(), "happy");
  EXPECT_EQ(w.sounds.Count(SoundType::Giggle), 1);
  EXPECT_EQ(w.View("Hoodie").PriceText(w.View("Hoodie").coin)->color, (engine::Color{1, 0, 0, 1}));
}

TEST(WardrobeShop, OneCoinShortChargesAndUnlocksNothing) {
  WardrobeShop w;
  WardrobeShop::SetCoins(149);
  FashionShop& shop = w.Open();
  // With 149 coins against a price of 150 the press must change neither side: no coin leaves, no
  // item is saved, and the view keeps its lock.
  shop.ButtonUnlockFashion(w.Index("Stripes"));
  EXPECT_EQ(w.Coins(), 149);
  EXPECT_TRUE(w.Saved().fashionUnlocked.empty());
  EXPECT_EQ(w.View("Stripes").locked->activeSelf(), true);
}

TEST(WardrobeShop, ANewItemTakesTheWornOnesPlace) {
  WardrobeShop w(kFiveShirtsJerseyWorn);
  FashionShop& shop = w.Open();
  shop.ButtonUnlockFashion(w.Index("Polo"));  // owned: worn, nothing paid
  // 450 is the balance the fixture starts with. Paying Polo's 200 again would leave 250.
  EXPECT_EQ(w.Coins(), 450);
  // The list must hold Polo alone. If the new shirt were added without taking Jersey out, two
  // items of the same part would be worn at once.
  EXPECT_EQ(w.Saved().fashionUsing, (std::vector<std::string>{"Shirt/Polo"}));
  // The replaced item falls back to Unlocked rather than Locked, so it can be worn again without
  // paying.
  EXPECT_EQ(shop.Fashions()[std::size_t(w.Index("Jersey"))]->state, DataState::Unlocked);
  EXPECT_EQ(shop.FashionId(), w.Index("Polo"));
  EXPECT_EQ(shop.anim->state()->GetCurrent(0)->Name(), "relax") << "wearing is no purchase";
  // The two events are the group's and the part's clicks from the opening; a purchase would have
  // added a third.
  EXPECT_EQ(w.Events().size(), 2u) << "and is not logged as one";
}

TEST(WardrobeShop, AVideoItemIsBoughtAndWornOnceTheRewardComes) {
  WardrobeShop w;
  FashionShop& shop = w.Open();
  shop.ButtonSelectGroup(0);  // the hats
  EXPECT_TRUE(w.View("Chef").ads->activeSelf());
  EXPECT_FALSE(w.View("Chef").coin->activeSelf());
  shop.ButtonUnlockFashion(w.Index("Chef"));
  ASSERT_EQ(w.door->videos, 1);
  EXPECT_TRUE(w.Saved().fashionUnlocked.empty()) << "nothing before the reward";
  w.door->Reward(false);
  EXPECT_TRUE(w.Saved().fashionUnlocked.empty());

  // The video that gave no reward has ended its request, so the item must be pressed again before
  // a reward can buy it.
  shop.ButtonUnlockFashion(w.Index("Chef"));
  w.door->Reward(true);
  EXPECT_EQ(w.Saved().fashionUsing, (std::vector<std::string>{"Hat/Chef"}));
  EXPECT_EQ(shop.Fashions()[std::size_t(w.Index("Chef"))]->state, DataState::Using);
  EXPECT_EQ(w.Coins(), 450) << "free";
  EXPECT_EQ(w.Events().back(), Event("Buy_Fashion_Shop_Hats_Chef"));
}

TEST(WardrobeShop, ALockedItemTappedTwiceIsTriedOnOnceAndNeverSaved) {
  WardrobeShop w;
  FashionShop& shop = w.Open();
  // The save is copied after the opening, because opening already changes it by marking the part
  // as seen. What differs later could then only come from the taps.
  const FashionDataSave before = w.Saved();
  w.sounds.Clear();
  shop.ButtonSelectFashion(w.Index("Sailor"));
  // The playing entry itself is kept for the comparison after the second tap, since the name
  // "relax" would be the same after a restart.
  auto relax = shop.anim->state()->GetCurrent(0);
  EXPECT_EQ(relax->Name(), "relax");
  w.Run(0.2f);
  shop.ButtonSelectFashion(w.Index("Sailor"));
  EXPECT_EQ(shop.anim->state()->GetCurrent(0), relax) << "not restarted";
  // Either of the two happy sounds may play, so their counts are added: two taps on the same item
  // give one sound in all.
  EXPECT_EQ(w.sounds.Count(SoundType::HappyCat1) + w.sounds.Count(SoundType::HappyCat2), 1);
  EXPECT_EQ(std::count(shop.FashionSkin().begin(), shop.FashionSkin().end(), "Shirt/Sailor"), 1);
  EXPECT_NE(shop.anim->skeleton()->GetAttachment("top"), nullptr) << "the cat shows it";
  EXPECT_EQ(w.Saved(), before);
  EXPECT_EQ(shop.Fashions()[std::size_t(w.Index("Sailor"))]->state, DataState::Locked);

  // Closed and opened again, the cat wears what it owns.
  shop.ButtonClose();
  w.Open();
  // Trying on changes only the shop's own skin list. Opening again must rebuild that list from the
  // save, or Sailor would still be on the cat.
  EXPECT_EQ(shop.FashionSkin(), (std::vector<std::string>{"Body/Body"}));
  EXPECT_EQ(shop.anim->skeleton()->GetAttachment("top"), nullptr);
  EXPECT_EQ(w.closes, 1);
}

TEST(WardrobeShop, TheRemoveButtonLeavesThePartWithNothingWorn) {
  WardrobeShop w(kFiveShirtsJerseyWorn);
  FashionShop& shop = w.Open();
  FashionShopItem& jersey = w.View("Jersey");
  ASSERT_TRUE(jersey.close->gameObject().activeSelf());
  // Taking off removes the item from the worn list and from the cat's skins but leaves it among
  // the unlocked ones, so it isn't lost. The body skin stays, as it isn't an item of this part.
  shop.ButtonClearFashion(w.Index("Jersey"));
  EXPECT_EQ(shop.FashionId(), -1);
  EXPECT_TRUE(w.Saved().fashionUsing.empty());
  EXPECT_EQ(w.Saved().fashionSkin, (std::vector<std::string>{"Body/Body"}));
  EXPECT_TRUE(Holds(w.Saved().fashionUnlocked, "Shirt/Jersey")) << "still owned";
  EXPECT_FALSE(jersey.close->gameObject().activeSelf());
  EXPECT_EQ(jersey.bg->sprite, shop.fashionStates[2]);
  EXPECT_EQ(shop.FashionSkin(), (std::vector<std::string>{"Body/Body"}));
  // The part opened again scrolls to the top.
  shop.ButtonSelectPart(1);
  shop.ButtonSelectPart(0);
  w.Run(0.3f);
  EXPECT_FLOAT_EQ(w.ContentY(), 0);
}

TEST(WardrobeShop, BadgesOfPartsSeenInAnEarlierGameStayHidden) {
  // Both parts of the group that opens first are already marked as seen, so its badge must be off
  // from the start, while group 2 has nothing seen yet.
  WardrobeShop w(R"({"fashionUnlocked":[],"fashionSkin":["Body/Body"],"fashionUsing":[],"fashionClicked":["Shirt","Coat"]})");
  FashionShop& shop = w.Open();
  EXPECT_FALSE(shop.groupClicks[1]->activeSelf());
  EXPECT_TRUE(shop.groupClicks[2]->activeSelf());
  EXPECT_FALSE(shop.partClicks[1]->activeSelf());
  // Seeing the last unseen part of a group takes the group's badge off too.
  shop.ButtonSelectGroup(2);
  EXPECT_FALSE(shop.partClicks[0]->activeSelf());
  EXPECT_TRUE(shop.partClicks[2]->activeSelf());
  shop.ButtonSelectPart(1);
  EXPECT_TRUE(shop.groupClicks[2]->activeSelf());
  shop.ButtonSelectPart(2);
  EXPECT_FALSE(shop.partClicks[2]->activeSelf());
  EXPECT_FALSE(shop.groupClicks[2]->activeSelf());
  // Parts are added in the order they were first seen, after those from the save. "Shirt" stands
  // there once, although this opening showed the shirts again.
  EXPECT_EQ(w.Saved().fashionClicked, (std::vector<std::string>{"Shirt", "Coat", "Shoes", "Quan", "Vay"}));
}

// Every picture the shop shows is there to draw, at a size of its own.
void CollectSprites(const engine::Json& entry, std::vector<std::string>& out) {
  // Walks the whole tree and takes each string stored under the key "sprite", at any depth.
  // Pictures under other keys are not found this way, so the test below adds those by hand.
  if (entry.is_object()) {
    if (auto s = entry.find("sprite"); s != entry.end() && s->is_string()) out.push_back(s->get<std::string>());
    for (const auto& [key, value] : entry.items()) CollectSprites(value, out);
  } else if (entry.is_array()) {
    for (const auto& value : entry) CollectSprites(value, out);
  }
}

TEST(WardrobeShop, EveryPictureOfTheCatalogueAndTheTemplateIsThere) {
  WardrobeShop w;
  std::vector<std::string> pictures;
  for (const auto& g : GameState::Current().Wardrobe().FashionData().groups)
    for (const auto& p : g.fashionParts) {
      pictures.push_back(p.iconOn);
      pictures.push_back(p.iconOff);
      for (const auto& f : p.fashions) pictures.push_back(f.icon);
    }
  // The template is read as plain JSON instead of through the opened shop, so pictures of objects
  // that are hidden or not yet filled are checked as well.
  auto shop = engine::LoadJsonFile(w.eng.settings().assetDir + "/prefabs/panels/FashionShop.json");
  ASSERT_TRUE(shop);
  CollectSprites(*shop, pictures);
  // The shop's own settings are expected in the first component of the template's root; its
  // pictures have names other than "sprite", so the walk above passes them by.
  for (const char* key : {"partOn", "partOff"}) pictures.push_back((*shop)["components"][0][key].get<std::string>());
  for (const auto& frame : (*shop)["components"][0]["fashionStates"]) pictures.push_back(frame.get<std::string>());
  // Guards the loop below: with an empty or nearly empty list it would pass without checking much.
  EXPECT_GT(pictures.size(), 60u);
  for (const std::string& p : pictures) EXPECT_TRUE(SpriteSize(p)) << p;
}

TEST(WardrobeShop, TheMoneyBarsBankButtonHidesTheShopAndBringsItBackRedrawn) {
  WardrobeShop w;
  WardrobeShop::SetCoins(100);
  FashionShop& shop = w.Open();
  ASSERT_EQ(w.View("Stripes").PriceText(w.View("Stripes").coin)->color, (engine::Color{1, 0, 0, 1}));
  // The bank's own actions while the shop is open (the bank itself may be missing here).
  Invoke(w.money->OpenBankAction());
  EXPECT_FALSE(shop.IsOpen());
  // The balance changes while the shop is hidden, from below Stripes' 150 to above it, so the
  // white price below shows that coming back redraws and doesn't just activate the old view.
  WardrobeShop::SetCoins(1100);
  Invoke(w.money->CloseBankAction());
  EXPECT_TRUE(shop.IsOpen());
  EXPECT_EQ(w.View("Stripes").PriceText(w.View("Stripes").coin)->color, engine::Color::White());
  // While the shop is open its own actions stand in for the scene's on the money bar, so the
  // scene's bank action must not have run as well.
  EXPECT_EQ(w.sceneBankOpens, 0);
  // Closed, the bar has the scene's actions back.
  shop.ButtonClose();
  Invoke(w.money->OpenBankAction());
  EXPECT_EQ(w.sceneBankOpens, 1);
}

TEST(WardrobeShop, TheDumpTellsTheGroupAndPart) {
  WardrobeShop w;
  FashionShop& shop = w.Open();
  // The group is chosen before the part, because choosing a group goes to its first part and would
  // undo the other order.
  shop.ButtonSelectGroup(2);
  shop.ButtonSelectPart(2);
  engine::Json out = engine::Json::object();
  shop.DumpState(out);
  EXPECT_EQ(out["group"], 2);
  EXPECT_EQ(out["part"], 2);
}

}  // namespace
}  // namespace wardrobe_test
