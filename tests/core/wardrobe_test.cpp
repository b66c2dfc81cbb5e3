/*
 * Checks which clothes may be worn together, how the wardrobe record is saved, and how it is
 * rebuilt from a saved text. A small catalogue holds each item's state, while the record holds
 * lists of part/item names; the tests follow both, as they have to agree. A saver callback
 * collects each JSON text, so a test can also see that nothing was saved. Dressing goes through a
 * helper that plays the shop's part, because the wardrobe leaves some steps to its caller.
 */
#include "core/wardrobe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace {

using ::testing::ElementsAre;
using Skins = std::vector<std::string>;

const std::string kBase = "Body/Body";

// Items start as locked and cost 100 coins, so a test has to unlock one before it can count as
// owned.
FashionPart Part(std::string name, std::vector<std::string> slots) {
  FashionPart p;
  // The title is copied before the name is moved from, as a moved-from string has no defined
  // content.
  p.partTitle = name;
  p.partName = std::move(name);
  for (auto& s : slots) p.fashions.push_back(Fashion{s, "icon", DataState::Locked, {LockedType::Coin, 100}});
  return p;
}

// The smallest catalogue with the fixed places: sets first in the last group, trousers and
// skirts as parts 1 and 2 of group 2.
FashionData Catalogue() {
  FashionData d;
  d.groups.push_back({"Head", {Part("Hat", {"Beret", "Crown"})}, false});
  d.groups.push_back({"Tops", {Part("Shirt", {"Polo"})}, false});
  d.groups.push_back({"Bottoms", {Part("Shoes", {"Boots"}), Part("Quan", {"Jeans", "Shorts"}), Part("Vay", {"Tutu", "Pleated"})}, false});
  d.groups.push_back({"Outfits", {Part("Fullset", {"Astronaut", "Doctor"})}, false});
  return d;
}

class WardrobeTest : public ::testing::Test {
 protected:
  // The saver is set after the assignment, which replaces the whole object, and before loading, so
  // a save made while loading would be recorded. Passing nullopt stands for a game without a saved
  // record: the editor's record, with just the base skin, is used.
  void SetUp() override {
    FashionDataSave editor;
    editor.fashionSkin = {kBase};
    w = Wardrobe(Catalogue(), editor);
    w.SetSaver([this](const std::string& json) { saves.push_back(json); });
    w.InitializeFashion(std::nullopt);
  }

  // Returns a reference into the wardrobe's own catalogue, so the tests see state changes made by
  // the wardrobe and can make their own.
  Fashion& Item(const std::string& part, const std::string& slot) {
    for (auto& g : w.MutableFashionData().groups)
      for (auto& p : g.fashionParts)
        if (p.partName == part)
          for (auto& f : p.fashions)
            if (f.slotName == slot) return f;
    // A misspelled name stops the test with the item named, as there is no item to return a
    // reference to.
    throw std::runtime_error("no item " + part + "/" + slot);
  }

  // The shop's buy-and-wear sequence.
  void Wear(const std::string& part, const std::string& slot) {
    // Unlocks the item if needed, takes off what is worn in the same part, then puts the item on.
    // Clearing the same part and marking the new item as Using are the caller's work; pushing off
    // other parts, such as trousers for a skirt, happens inside FashionUsing.
    Fashion& item = Item(part, slot);
    if (item.state == DataState::Locked) w.FashionUnlock(part, slot);
    for (auto& g : w.MutableFashionData().groups)
      for (auto& p : g.fashionParts)
        if (p.partName == part)
          for (auto& f : p.fashions)
            if (f.state == DataState::Using) {
              f.state = DataState::Unlocked;
              w.FashionClear(part, f.slotName);
            }
    w.FashionUsing(part, slot);
    // Set last: marked any earlier, the item would be found by the loop above and taken off as the
    // old one.
    item.state = DataState::Using;
  }

  Wardrobe w;
  std::vector<std::string> saves;
};

// Loading by itself saves nothing, so the store stays untouched until the player changes
// something.
TEST_F(WardrobeTest, NewGameWearsOnlyTheBaseSkin) {
  EXPECT_THAT(w.FashionSkin(), ElementsAre(kBase));
  EXPECT_EQ(Item("Hat", "Beret").state, DataState::Locked);
  EXPECT_TRUE(saves.empty());
}

// The trousers go back to Unlocked, not Locked: being pushed off doesn't cost the player the item.
// They leave the look and the worn list together.
TEST_F(WardrobeTest, SkirtPushesTrousersOff) {
  Wear("Quan", "Jeans");
  Wear("Vay", "Tutu");
  EXPECT_EQ(Item("Quan", "Jeans").state, DataState::Unlocked);
  EXPECT_THAT(w.Record().fashionUsing, ElementsAre("Vay/Tutu"));
  EXPECT_THAT(w.FashionSkin(), ElementsAre(kBase, "Vay/Tutu"));
}

// The hat and shoes keep their places, and the new item goes to the end of both lists.
TEST_F(WardrobeTest, TrousersPushSkirtOffAmongOtherClothes) {
  Wear("Hat", "Beret");
  Wear("Vay", "Tutu");
  Wear("Shoes", "Boots");
  Wear("Quan", "Jeans");
  EXPECT_EQ(Item("Vay", "Tutu").state, DataState::Unlocked);
  EXPECT_THAT(w.Record().fashionUsing, ElementsAre("Hat/Beret", "Shoes/Boots", "Quan/Jeans"));
  EXPECT_THAT(w.FashionSkin(), ElementsAre(kBase, "Hat/Beret", "Shoes/Boots", "Quan/Jeans"));
}

// A set empties the worn list down to itself but keeps the base skin. Putting on a hat afterwards
// doesn't bring back the trousers that were worn before the set.
TEST_F(WardrobeTest, SetReplacesEverythingAndAnythingReplacesTheSet) {
  Wear("Hat", "Beret");
  Wear("Quan", "Jeans");
  Wear("Fullset", "Astronaut");
  EXPECT_THAT(w.FashionSkin(), ElementsAre(kBase, "Fullset/Astronaut"));
  EXPECT_EQ(Item("Hat", "Beret").state, DataState::Unlocked);
  EXPECT_EQ(Item("Quan", "Jeans").state, DataState::Unlocked);

  Wear("Hat", "Crown");
  EXPECT_THAT(w.FashionSkin(), ElementsAre(kBase, "Hat/Crown"));
  EXPECT_THAT(w.Record().fashionUsing, ElementsAre("Hat/Crown"));
  EXPECT_EQ(Item("Fullset", "Astronaut").state, DataState::Unlocked);
}

// Both sets belong to one part, so here the helper's own loop takes off the first.
TEST_F(WardrobeTest, SetReplacesAnotherSet) {
  Wear("Fullset", "Astronaut");
  Wear("Fullset", "Doctor");
  EXPECT_THAT(w.FashionSkin(), ElementsAre(kBase, "Fullset/Doctor"));
  EXPECT_EQ(Item("Fullset", "Astronaut").state, DataState::Unlocked);
}

// The push-off has to work on the names in the record. A search through the catalogue would not
// find Vay/Old and would leave it on under the shorts.
TEST_F(WardrobeTest, PushedOffNameLeavesEvenWithoutACatalogueItem) {
  // An outfit saved by an older catalogue that no longer has this skirt.
  w.InitializeFashion(R"({"fashionUnlocked":["Vay/Old"],"fashionSkin":["Body/Body","Vay/Old"],)"
                      R"("fashionUsing":["Vay/Old"],"fashionClicked":[]})");
  Wear("Quan", "Shorts");
  EXPECT_THAT(w.FashionSkin(), ElementsAre(kBase, "Quan/Shorts"));
}

// Each save holds all four lists, not a difference, so the last text alone is enough to restore
// the wardrobe. Opening a part counts as a change too and adds exactly one save.
TEST_F(WardrobeTest, EveryChangeSavesTheWholeRecordInFieldOrder) {
  Wear("Hat", "Beret");
  ASSERT_FALSE(saves.empty());
  EXPECT_EQ(saves.back(),
            R"({"fashionUnlocked":["Hat/Beret"],"fashionSkin":["Body/Body","Hat/Beret"],)"
            R"("fashionUsing":["Hat/Beret"],"fashionClicked":[]})");
  std::size_t n = saves.size();
  w.FashionPartClick("Hat");
  EXPECT_EQ(saves.size(), n + 1);
  EXPECT_THAT(w.Record().fashionClicked, ElementsAre("Hat"));
}

// Taking an item off touches the look and the worn list but not the owned list.
TEST_F(WardrobeTest, ClearTakesOffTheFirstOccurrenceOnly) {
  Wear("Hat", "Beret");
  w.FashionClear("Hat", "Beret");
  EXPECT_THAT(w.FashionSkin(), ElementsAre(kBase));
  EXPECT_TRUE(w.Record().fashionUsing.empty());
  EXPECT_THAT(w.Record().fashionUnlocked, ElementsAre("Hat/Beret"));  // still owned
}

// FashionSelect works on the list it is given and returns a new one. The items are still locked
// here, so things the player doesn't own can be tried on as well.
TEST_F(WardrobeTest, TryingOnFollowsThePushOffRulesAndSavesNothing) {
  struct Case {
    Skins list;
    std::string part, slot;
    Skins expected;
    const char* what;
  };
  const Case cases[] = {
      {{kBase}, "Hat", "Beret", {kBase, "Hat/Beret"}, "onto the bare cat"},
      {{kBase, "Hat/Beret"}, "Hat", "Crown", {kBase, "Hat/Crown"}, "same part replaced"},
      {{kBase, "Hat/Beret", "Quan/Jeans"}, "Fullset", "Doctor", {kBase, "Fullset/Doctor"}, "a set comes alone"},
      {{kBase, "Fullset/Doctor"}, "Shirt", "Polo", {kBase, "Shirt/Polo"}, "anything replaces a set"},
      {{kBase, "Quan/Jeans"}, "Vay", "Tutu", {kBase, "Vay/Tutu"}, "skirt replaces trousers"},
      {{kBase, "Vay/Tutu"}, "Quan", "Jeans", {kBase, "Quan/Jeans"}, "trousers replace a skirt"},
      {{kBase, "Hat/Beret", "Vay/Tutu", "Shoes/Boots"}, "Quan", "Jeans", {kBase, "Hat/Beret", "Shoes/Boots", "Quan/Jeans"},
       "trousers replace a skirt among others"},
      {{kBase, "Hat/Beret"}, "Shoes", "Boots", {kBase, "Hat/Beret", "Shoes/Boots"}, "unrelated parts stay"},
  };
  // The record is copied before the loop and compared after it, so a row that wrote to it would
  // show.
  FashionDataSave before = w.Record();
  for (const auto& c : cases) EXPECT_EQ(w.FashionSelect(c.list, c.part, c.slot), c.expected) << c.what;
  EXPECT_EQ(w.Record(), before);
  EXPECT_TRUE(saves.empty());
}

// Worn beats owned: the jeans are in both lists and end as Using. A group counts as opened when
// each of its parts was: in group 2 the shoes and trousers were opened but the skirts were not, so
// the group stays unopened.
TEST_F(WardrobeTest, LoadingMarksTheCatalogue) {
  w.InitializeFashion(R"({"fashionUnlocked":["Hat/Beret","Quan/Jeans"],"fashionSkin":["Body/Body","Quan/Jeans"],)"
                      R"("fashionUsing":["Quan/Jeans"],"fashionClicked":["Hat","Shoes","Quan"]})");
  EXPECT_EQ(Item("Hat", "Beret").state, DataState::Unlocked);
  EXPECT_EQ(Item("Hat", "Crown").state, DataState::Locked);
  EXPECT_EQ(Item("Quan", "Jeans").state, DataState::Using);
  const auto& groups = w.FashionData().groups;
  EXPECT_TRUE(groups[0].isClicked);   // its only part was opened
  EXPECT_FALSE(groups[2].isClicked);  // the skirts were not
  EXPECT_TRUE(groups[2].fashionParts[1].isClicked);
  EXPECT_FALSE(groups[2].fashionParts[2].isClicked);
}

// The expected lists stand in field order: owned, look, worn, opened. Fields are judged one by
// one: in the fourth row a text in place of the look gives the base skin and the number 3 is
// dropped from the worn list, while the owned beret and the opened part stay. The look and the
// worn list can each be rebuilt from the other, and a worn item is added to the owned ones.
TEST(WardrobeRecord, DamagedRecordKeepsWhatCanBeRead) {
  FashionDataSave editor;
  editor.fashionSkin = {kBase};
  struct Case {
    std::string saved;
    FashionDataSave expected;
    const char* what;
  };
  const Case cases[] = {
      {"not json{", editor, "not JSON: the editor record"},
      {"[1,2]", editor, "not an object"},
      {"{}", editor, "no fields"},
      {R"({"fashionUnlocked":["Hat/Beret"],"fashionSkin":"oops","fashionUsing":[3],"fashionClicked":["Hat"]})",
       {{"Hat/Beret"}, {kBase}, {}, {"Hat"}}, "owned items and opened parts survive broken look lists"},
      {R"({"fashionUnlocked":["Hat/Beret"],"fashionSkin":["Body/Body","Hat/Beret"],"fashionClicked":[]})",
       {{"Hat/Beret"}, {kBase, "Hat/Beret"}, {"Hat/Beret"}, {}}, "worn list rebuilt from the look"},
      {R"({"fashionUsing":["Hat/Crown"]})", {{"Hat/Crown"}, {kBase, "Hat/Crown"}, {"Hat/Crown"}, {}},
       "look rebuilt from the worn list, and what is worn stays owned"},
      {R"({"fashionUnlocked":[],"fashionSkin":[],"fashionUsing":[],"fashionClicked":[]})", editor,
       "a look without its base skin"},
  };
  engine::ScopedLog log;
  for (const auto& c : cases) {
    Wardrobe w(Catalogue(), editor);
    // Emptied for each row, so a warning from the row before can't count for this one.
    engine::Log::Current().Clear();
    w.InitializeFashion(c.saved);
    EXPECT_EQ(w.Record(), c.expected) << c.what;
    bool warned = false;
    for (const auto& e : engine::Log::Current().Entries()) warned |= e.level == engine::LogLevel::Warning;
    EXPECT_TRUE(warned) << c.what;
  }
}

// The push-off rules hang on these names, so a catalogue part spelled FullSet would not be treated
// as a set. Longer names such as Quan_Dai still match.
TEST(WardrobeNames, SubstringTestsAreCaseSensitive) {
  EXPECT_TRUE(Wardrobe::IsSet("Fullset"));
  EXPECT_FALSE(Wardrobe::IsSet("FullSet"));
  EXPECT_TRUE(Wardrobe::IsQuan("Quan_Dai"));
  EXPECT_FALSE(Wardrobe::IsQuan("quan"));
  EXPECT_TRUE(Wardrobe::IsVay("Vay"));
  EXPECT_EQ(Wardrobe::GetSkinName("Hat", "Beret"), "Hat/Beret");
}

}  // namespace
