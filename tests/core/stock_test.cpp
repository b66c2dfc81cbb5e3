// Food stock and the wardrobe record through GameManager, with the shipped catalogues.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/core_dump.h"
#include "core/game_utils.h"
#include "core_fixture.h"

namespace {

// The running game's food stock and wardrobe.
FoodStock& Stock() { return GameState::Current().Food(); }
// Asks for the current game at each call, so the checks after Quit() and Boot() do not lean on a
// reference taken before the restart.
Wardrobe& Clothes() { return GameState::Current().Wardrobe(); }

using ::testing::ElementsAre;

// Boots on a store into which nothing was put, so these counts are the ones a new game starts
// with.
TEST(FoodStockGame, FreshGameHasOneMedicineOnePizzaAndThreeFries) {
  CoreGame game;
  game.Boot();
  const std::pair<FoodType, int> cases[] = {
      {FoodType::Sick, 1}, {FoodType::Pizza, 1}, {FoodType::Fries, 3}, {FoodType::Apple, 0}, {FoodType::MaxEnergy, 0}};
  // The lookup is dereferenced unchecked, so a type with nothing in stock must still have an
  // entry: Apple answers with a Current of 0, not with null.
  for (auto [type, count] : cases) EXPECT_EQ(Stock().GetFood(type)->Current, count) << FoodTypeName(type);
  EXPECT_EQ(Stock().TotalExistFood(), 2);      // pizza and fries: kinds, not units
  EXPECT_EQ(Stock().TotalExistMedicine(), 1);  // the medicine
  // Empty stands for no food and has no entry, so code that may look it up has to expect null.
  EXPECT_EQ(Stock().GetFood(FoodType::Empty), nullptr);
}

// Reads the store's saved side right after each call, with no frame and no Quit() between, so
// BuyFood and UseFood must have written the count themselves.
TEST(FoodStockGame, BuyingAndEatingSaveAtOnce) {
  CoreGame game;
  game.PutInt("Tutorial", 0);
  game.Boot();
  Food& apple = *Stock().GetFood(FoodType::Apple);
  Stock().BuyFood(apple, 1);
  EXPECT_EQ(game.store.Saved().GetInt(game.Raw("Food_Apple"), -1), 1);
  // Apple is the third kind beside pizza and fries; once it is eaten its count is 0 and the total
  // falls back to 2.
  EXPECT_EQ(Stock().TotalExistFood(), 3);
  Stock().UseFood(apple, 1);
  // The default of -1 tells a saved 0 from a key that is not there: eating the last apple stores 0
  // and does not drop the key.
  EXPECT_EQ(game.store.Saved().GetInt(game.Raw("Food_Apple"), -1), 0);
  EXPECT_EQ(Stock().TotalExistFood(), 2);

  // Three units in one call, then a restart on the same store: the count must come back both in
  // the stock and under its key.
  Stock().BuyFood(*Stock().GetFood(FoodType::FiredChicken), 3);
  game.Quit();
  game.Boot();
  EXPECT_EQ(Stock().GetFood(FoodType::FiredChicken)->Current, 3);
  EXPECT_EQ(game.Int("Food_FiredChicken"), 3);
}

TEST(FoodStockGame, FoodsKeepTheCatalogueOrder) {
  CoreGame game;
  game.Boot();
  ASSERT_EQ(Stock().Foods().size(), std::size_t(kFoodTypeCount));
  // Entry i holds the type whose number is i, so the types must run from 0 without a gap. A
  // catalogue entry out of place fails here at its own index.
  for (int i = 0; i < kFoodTypeCount; ++i) EXPECT_EQ(Stock().Foods()[std::size_t(i)].Type, FoodType(i));
}

// The name is part of the key a count is saved under, so renaming a type would leave the counts of
// existing players behind. Each name must also parse back to the type it came from.
TEST(FoodTypes, NamesAreTheSavedKeySuffixes) {
  const std::pair<FoodType, const char*> cases[] = {{FoodType::MaxEnergy, "MaxEnergy"}, {FoodType::FiredChicken, "FiredChicken"},
                                                    {FoodType::Chilli, "Chilli"},       {FoodType::Socola, "Socola"},
                                                    {FoodType::Pho, "Pho"},             {FoodType::Empty, "Empty"}};
  for (auto [type, name] : cases) {
    EXPECT_EQ(FoodTypeName(type), name);
    EXPECT_EQ(ParseFoodType(name), type);
  }
  // The numbers are fixed as well as the names: a new type put in before Socola would push it off
  // 67.
  EXPECT_EQ(int(FoodType::Socola), 67);
  EXPECT_EQ(int(FoodType::Empty), 999);
  EXPECT_EQ(FoodStock::SavedKey(FoodType::Pizza), "Food_Pizza");
}

TEST(WardrobeGame, BuyingAndWearingAnItemIsSavedAsJson) {
  CoreGame game;
  game.PutInt("Tutorial", 0);
  game.Boot();
  EXPECT_THAT(Clothes().FashionSkin(), ElementsAre("Body/Body"));
  // Booting alone writes no wardrobe record; the key first appears with a change.
  EXPECT_FALSE(game.Has("Fashion"));

  Clothes().FashionUnlock("Hat", "Beret");
  Clothes().FashionUsing("Hat", "Beret");
  // The default "{}" keeps the parse valid if nothing was saved, so that case fails in the
  // comparison below and not in the parser.
  auto saved = engine::Json::parse(game.store.Saved().GetString(game.Raw("Fashion"), "{}"));
  // The comparison is of text, so the order of the keys counts too. Body/Body is worn from the
  // start, yet it is listed neither as unlocked nor as in use.
  EXPECT_EQ(saved.dump(), R"({"fashionUnlocked":["Hat/Beret"],"fashionSkin":["Body/Body","Hat/Beret"],)"
                          R"("fashionUsing":["Hat/Beret"],"fashionClicked":[]})");

  game.Quit();
  game.Boot();
  EXPECT_THAT(Clothes().FashionSkin(), ElementsAre("Body/Body", "Hat/Beret"));
  // The fixed indices rest on the catalogue listing the beret first in its first group and part;
  // moving it there means changing them here.
  EXPECT_EQ(Clothes().FashionData().groups[0].fashionParts[0].fashions[0].state, DataState::Using);
}

TEST(WardrobeGame, DamagedSavedRecordFallsBackWithoutLosingOtherProgress) {
  CoreGame game;
  game.PutInt("Tutorial", 0);
  game.PutInt("Coin", 999);
  // The text breaks off inside the list, so it cannot be parsed at all. The coins above show that
  // the damage stays with this one key.
  game.PutString("Fashion", "{\"fashionUnlocked\": [\"Hat/Beret\"");
  game.Boot();
  EXPECT_THAT(Clothes().FashionSkin(), ElementsAre("Body/Body"));
  EXPECT_EQ(GameUtils::Coin(), 999);
  EXPECT_TRUE(game.Logged(engine::LogLevel::Warning, "Saved wardrobe \"Fashion\" is damaged"));
  EXPECT_EQ(game.String("Fashion"), "{\"fashionUnlocked\": [\"Hat/Beret\"") << "left as it was until the next change";
  Clothes().FashionUnlock("Shoes", "Boots");  // the wardrobe keeps working
  // The change writes the whole record anew over the broken text, so the key parses again.
  EXPECT_TRUE(engine::Json::parse(game.String("Fashion")).is_object());
}

TEST(CoreDump, ReportsTheStateTheDriverChecks) {
  CoreGame game;
  EXPECT_TRUE(DumpCoreState().empty()) << "no game, no keys";  // the fallback when nothing runs
  game.Boot();
  engine::Json d = DumpCoreState();
  for (const char* key : {"needs", "reduce", "chores", "coin", "gem", "level", "exp", "tutorial", "hub", "flags", "food", "fashion"})
    EXPECT_TRUE(d.contains(key)) << key;
  // Together with the loop above, the size shows that these twelve keys are there and no others.
  EXPECT_EQ(d.size(), 12u);
  EXPECT_EQ(d["needs"]["Satiety"], 0.0);
  EXPECT_NEAR(d["needs"]["Alertness"].get<double>(), 30, 1e-4);
  EXPECT_FLOAT_EQ(d["reduce"]["Satiety"].get<float>(), GameState::Current().Needs().Get(StateType::Satiety).reduce);
  EXPECT_EQ(d["chores"], engine::Json::parse(R"({"Sick":true,"Pee":true,"Hand":true})"));
  EXPECT_EQ(d["coin"], 450);
  EXPECT_EQ(d["tutorial"], "None");
  EXPECT_EQ(d["hub"], "World") << "no hub entered yet";
  EXPECT_EQ(d["flags"]["IsProgressState"], true);
  // Only kinds in stock are reported: Apple, at 0, is left out.
  EXPECT_EQ(d["food"], engine::Json::parse(R"({"Sick":1,"Fries":3,"Pizza":1})"));
  EXPECT_EQ(d["fashion"]["fashionSkin"], engine::Json::parse(R"(["Body/Body"])"));
}

}  // namespace
