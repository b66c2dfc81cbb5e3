// The shipped catalogues load without a single problem and meet the game's design rules; broken
// catalogues are reported rule by rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "core/food_catalogue.h"
#include "core/level_catalogue.h"
#include "core/need_catalogue.h"
#include "core/wardrobe.h"
#include "core/wardrobe_catalogue.h"
#include "platform/engine/engine.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::string Asset(const std::string& rel) { return engine::DefaultAssetDir() + "/" + rel; }

// Puts each problem on its own line, so one substring search covers the whole list and a failed
// check can print it. No problems give an empty string.
std::string Joined(const Problems& p) {
  std::string s;
  for (const auto& e : p) s += e + "\n";
  return s;
}

bool HasNonAscii(const std::string& s) {
  // Where char is signed, a byte of a multi-byte UTF-8 letter is negative and would never compare
  // as 0x80 or more; the cast brings it into 0..255. In "Tên" the letter ê takes two bytes, both
  // above that limit.
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// --- The shipped data ------------------------------------------------------------------------

TEST(ShippedCatalogues, NeedsEachEmptyAtTheirOwnPaceWithinHalfADayToADay) {
  Problems problems;
  auto states = LoadNeedCatalogue(Asset("data/needs.json"), problems);
  EXPECT_THAT(problems, IsEmpty()) << Joined(problems);
  // A set keeps equal rates once, so its size at the end counts the distinct ones: two needs
  // sharing a rate would leave fewer than 4.
  std::set<float> rates;
  for (const State& s : states) {
    // Takes a need as falling from 100 by `reduce` each minute. A rate of 0.1 gives 1000 minutes,
    // about 16.7 hours, and passes; 0.2 gives 8.3 hours and is too fast, while 0.05 gives 33.3
    // hours and is too slow.
    float hoursToEmpty = 100.0f / s.reduce / 60.0f;
    EXPECT_GE(hoursToEmpty, 12.0f) << StateTypeName(s.type);
    EXPECT_LE(hoursToEmpty, 24.0f) << StateTypeName(s.type);
    rates.insert(s.reduce);
  }
  EXPECT_EQ(rates.size(), 4u) << "each need falls at its own pace";
}

TEST(ShippedCatalogues, LevelTableHasThirtyLevelsGrowingSmoothlyWithRewards) {
  Problems problems;
  DataLevel table = LoadLevelCatalogue(Asset("data/levels.json"), problems);
  EXPECT_THAT(problems, IsEmpty()) << Joined(problems);
  ASSERT_GE(table.levels.size(), 30u);
  for (std::size_t i = 0; i < table.levels.size(); ++i) {
    EXPECT_GT(table.levels[i].reward, 0) << "level " << i << " pays coins";
    // The first level has no earlier one to compare with, and reading index i - 1 would run off
    // the front of the list.
    if (i == 0) continue;
    // The cast forces a fractional division; between whole numbers 160 / 100 would come out as 1
    // and fail the growth check. Thresholds of 100 then 160 give 1.6 and pass, while 100 then 200
    // give 2.0 and count as a jump.
    double ratio = double(table.levels[i].exp) / table.levels[i - 1].exp;
    EXPECT_GT(ratio, 1.0) << "threshold " << i << " grows";
    EXPECT_LT(ratio, 1.7) << "threshold " << i << " grows without a jump";
    EXPECT_GE(table.levels[i].reward, table.levels[i - 1].reward) << "rewards do not shrink";
  }
}

TEST(ShippedCatalogues, FoodCatalogueHasEveryItemNamedInBothLanguages) {
  Problems problems;
  FoodData data = LoadFoodCatalogue(Asset("data/foods.json"), problems);
  EXPECT_THAT(problems, IsEmpty()) << Joined(problems);
  // Together with the loader's rule that a food appears once, a matching count means that no food
  // type is left out.
  ASSERT_EQ(data.foods.size(), std::size_t(kFoodTypeCount));
  std::map<LockedType, int> priceKinds;
  int withDiacritics = 0;
  for (const Food& f : data.foods) {
    ++priceKinds[f.Price.Type];
    if (HasNonAscii(f.NameVie)) ++withDiacritics;
    // These three are exempt from the check on Ability; the loop at the end of the test requires
    // them to be medicines instead.
    if (f.Type != FoodType::Sick && f.Type != FoodType::Sleep && f.Type != FoodType::MaxEnergy) {
      EXPECT_GT(f.Ability, 0) << FoodTypeName(f.Type) << " feeds the cat";
    }
  }
  // Indexing the map with a price kind that no food uses inserts a count of 0, so an absent kind
  // fails its lower bound here instead of throwing.
  EXPECT_GT(priceKinds[LockedType::Coin], kFoodTypeCount / 2) << "mostly coins";
  EXPECT_GE(priceKinds[LockedType::Gem], 3);
  EXPECT_GE(priceKinds[LockedType::Ads], 2);
  EXPECT_LE(priceKinds[LockedType::Ads], 6) << "only a few for a video";
  // Vietnamese names are written with their diacritics (a few loanwords such as Sushi have none).
  EXPECT_GE(withDiacritics, kFoodTypeCount * 8 / 10);
  for (FoodType t : {FoodType::Sick, FoodType::Sleep, FoodType::MaxEnergy}) {
    auto it = std::find_if(data.foods.begin(), data.foods.end(), [t](const Food& f) { return f.Type == t; });
    // Has to be an ASSERT: the next line dereferences the iterator, which must not happen when the
    // food was not found.
    ASSERT_NE(it, data.foods.end());
    EXPECT_TRUE(it->medicine) << FoodTypeName(t);
  }
}

TEST(ShippedCatalogues, WardrobeFollowsTheLayoutAndNamingRules) {
  Problems problems;
  WardrobeCatalogue w = LoadWardrobeCatalogue(Asset("data/wardrobe.json"), problems);
  EXPECT_THAT(problems, IsEmpty()) << Joined(problems);
  ASSERT_GE(w.data.groups.size(), 3u);
  // A new game wears the base skin and nothing else. The skin list test below relies on this entry
  // being the first in the look.
  EXPECT_EQ(w.editorRecord.fashionSkin, std::vector<std::string>{"Body/Body"});

  std::map<LockedType, int> priceKinds;
  std::set<std::string> parts;
  for (const auto& g : w.data.groups)
    for (const auto& p : g.fashionParts) {
      // Part names are collected across all groups, so the check below asks only that each kind is
      // sold somewhere, not in which group.
      parts.insert(p.partName);
      EXPECT_FALSE(p.fashions.empty()) << p.partName;
      for (const auto& f : p.fashions) ++priceKinds[f.unlockedValue.Type];
    }
  for (const char* kind : {"Hat", "Glasses", "Shirt", "Quan", "Vay", "Shoes", "Fullset"})
    EXPECT_TRUE(parts.count(kind)) << "the wardrobe sells " << kind;
  for (LockedType t : {LockedType::Coin, LockedType::Gem, LockedType::Ads}) EXPECT_GT(priceKinds[t], 0);
}

TEST(ShippedCatalogues, SkinListForTheSkeletonMatchesTheWardrobe) {
  Problems problems;
  WardrobeCatalogue w = LoadWardrobeCatalogue(Asset("data/wardrobe.json"), problems);
  // The expected list starts with the base skin, followed by the item skins in the order
  // AllItemSkins gives them. at(0) throws if the record holds no skin, where plain indexing would
  // be undefined.
  std::vector<std::string> expected = {w.editorRecord.fashionSkin.at(0)};
  for (const auto& s : AllItemSkins(w.data)) expected.push_back(s);

  std::ifstream in(Asset("data/wardrobe_skins.txt"));
  ASSERT_TRUE(in) << "wardrobe_skins.txt is missing";
  std::vector<std::string> lines;
  // Blank lines are skipped, so spacing in the text file does not matter.
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  // Compares whole vectors, so order and repeats count as well: after adding, renaming or moving a
  // wardrobe item, wardrobe_skins.txt has to be brought in line.
  EXPECT_EQ(lines, expected);
}

// --- Broken catalogues name the rule they break ----------------------------------------------

struct BadCase {
  const char* json;
  // A fragment of the expected message, not the whole of it, so the wording around it may change
  // freely.
  const char* problem;
};

// Looks for the fragment anywhere in the joined problems. Other problems may be reported beside
// it, which matters because a short broken catalogue often breaks several rules at once.
void ExpectProblem(const Problems& problems, const char* expected, const char* json) {
  EXPECT_THAT(Joined(problems), HasSubstr(expected)) << json;
}

TEST(BrokenCatalogues, NeedRules) {
  // The needs must come in a fixed order, so the third case has all four of them but swaps the
  // first two. The last two cases keep the right order and spoil only the first rate, once by
  // value and once by type.
  const BadCase cases[] = {
      {R"({})", "\"states\" must be a list"},
      {R"({"states":[{"type":"Feeling","reduce":1}]})", "exactly 4 needs"},
      {R"({"states":[{"type":"Satiety","reduce":1},{"type":"Feeling","reduce":1},{"type":"Dirty","reduce":1},{"type":"Alertness","reduce":1}]})",
       "must be the need Feeling"},
      {R"({"states":[{"type":"Feeling","reduce":0},{"type":"Satiety","reduce":1},{"type":"Dirty","reduce":1},{"type":"Alertness","reduce":1}]})",
       "\"reduce\" must be above 0"},
      {R"({"states":[{"type":"Feeling","reduce":"fast"},{"type":"Satiety","reduce":1},{"type":"Dirty","reduce":1},{"type":"Alertness","reduce":1}]})",
       "\"reduce\" must be a number"},
  };
  for (const auto& c : cases) {
    Problems problems;
    auto states = ParseNeedCatalogue(engine::Json::parse(c.json), problems);
    ExpectProblem(problems, c.problem, c.json);
    // Even {} must yield four needs. The ASSERT also protects the indexing in the loop below.
    ASSERT_EQ(states.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      // Each need must sit at the index equal to its enum value, whatever the input held; the
      // swapped case still comes back in the standard order.
      EXPECT_EQ(states[i].type, StateType(i));
      EXPECT_GT(states[i].reduce, 0) << "a bad rate falls back to a usable one";
    }
  }
}

TEST(BrokenCatalogues, LevelRules) {
  const BadCase cases[] = {
      {R"({"levels":[]})", "at least one level"},
      {R"({"levels":[{"exp":0,"reward":5}]})", "\"exp\" must be above 0"},
      {R"({"levels":[{"exp":10.5,"reward":5}]})", "\"exp\" must be a whole number"},
      {R"({"levels":[{"exp":10,"reward":-1}]})", "\"reward\" must not be below 0"},
      {R"({"levels":[{"exp":10}]})", "\"reward\" must be a whole number"},
  };
  for (const auto& c : cases) {
    Problems problems;
    // The returned table is ignored, as this test is about the reports alone.
    ParseLevelCatalogue(engine::Json::parse(c.json), problems);
    ExpectProblem(problems, c.problem, c.json);
  }
}

TEST(BrokenCatalogues, FoodRules) {
  // Builds one valid food entry in which the type is what varies. The first piece is made a
  // std::string because two string literals or char pointers cannot be joined with +.
  auto entry = [](const char* type, const char* extra = "") {
    return std::string(R"({"Type":")") + type +
           R"(","Name":"N","NameVie":"Tên","medicine":false,"Sprite":"x","Price":{"Type":"Coin","Value":5},"Ability":5)" +
           extra + "}";
  };
  struct Case {
    // Owns its text, unlike BadCase: several of these catalogues are put together at run time, and
    // a bare pointer into such a temporary string would dangle.
    std::string json;
    const char* problem;
  };
  // Each catalogue lists just one or two foods, so complaints about absent ones can come along
  // with the problem looked for. The single valid Pizza shows that rule by itself, with Apple
  // reported as having no entry.
  const Case cases[] = {
      {R"({"foods":[)" + entry("Pizza") + "," + entry("Pizza") + "]}", "each food appears once"},
      {R"({"foods":[)" + entry("Pizzza") + "]}", "\"Type\" is not a food"},
      {R"({"foods":[)" + entry("Empty") + "]}", "\"Type\" is not a food"},
      {R"({"foods":[)" + entry("Pizza") + "]}", "no entry for Apple"},
      {R"({"foods":[)" + entry("Sick") + "]}", "must be a medicine"},
      {R"({"foods":[{"Type":"Pizza","Name":"","NameVie":"x","medicine":false,"Sprite":"x","Price":{"Type":"Coin","Value":5},"Ability":5}]})",
       "\"Name\" must be a non-empty text"},
      {R"({"foods":[{"Type":"Pizza","Name":"P","NameVie":"x","medicine":false,"Sprite":"x","Price":{"Type":"Coin","Value":0},"Ability":5}]})",
       "must be above 0"},
      {R"({"foods":[{"Type":"Pizza","Name":"P","NameVie":"x","medicine":false,"Sprite":"x","Price":{"Type":"Gold","Value":5},"Ability":5}]})",
       "must be Coin, Gem or Ads"},
      {R"({"foods":[{"Type":"Pizza","Name":"P","NameVie":"x","medicine":false,"Sprite":"x","Price":{"Type":"Coin","Value":5},"Ability":500}]})",
       "\"Ability\" must be 0..100"},
  };
  for (const auto& c : cases) {
    Problems problems;
    FoodData data = ParseFoodCatalogue(engine::Json::parse(c.json), problems);
    ExpectProblem(problems, c.problem, c.json.c_str());
    // An entry with an unreadable type, such as "Pizzza", or with the type "Empty" itself must not
    // end up in the loaded data as an Empty food.
    for (const Food& f : data.foods) EXPECT_NE(f.Type, FoodType::Empty);
  }
}

// The two entries differ only in Name, which shows which of them survived: the size proves that
// one was dropped, the name that it was the later one.
TEST(BrokenCatalogues, DuplicateFoodKeepsTheFirstEntry) {
  const char* json =
      R"({"foods":[{"Type":"Pizza","Name":"First","NameVie":"x","medicine":false,"Sprite":"x","Price":{"Type":"Coin","Value":5},"Ability":5},)"
      R"({"Type":"Pizza","Name":"Second","NameVie":"x","medicine":false,"Sprite":"x","Price":{"Type":"Coin","Value":5},"Ability":5}]})";
  Problems problems;
  FoodData data = ParseFoodCatalogue(engine::Json::parse(json), problems);
  ASSERT_EQ(data.foods.size(), 1u);
  EXPECT_EQ(data.foods[0].Name, "First");
}

// A wardrobe that passes, edited case by case to break one rule.
engine::Json GoodWardrobe() {
  // The edits below address this layout by index, so moving a group or part here changes what they
  // break. The last group opens with the set part, and group 2 holds trousers at part 1 and skirts
  // at part 2. No slot name contains another slot name, a part name or "set", since each of those
  // is a rule of its own.
  return engine::Json::parse(R"({
    "groups": [
      {"groupTitle": "Head", "fashionParts": [
        {"partTitle": "Hats", "partName": "Hat", "iconOn": "a", "iconOff": "b",
         "fashions": [{"slotName": "Beret", "icon": "i", "unlockedValue": {"Type": "Coin", "Value": 5}}]}]},
      {"groupTitle": "Tops", "fashionParts": [
        {"partTitle": "Shirts", "partName": "Shirt", "iconOn": "a", "iconOff": "b",
         "fashions": [{"slotName": "Polo", "icon": "i", "unlockedValue": {"Type": "Gem", "Value": 5}}]}]},
      {"groupTitle": "Bottoms", "fashionParts": [
        {"partTitle": "Shoes", "partName": "Shoes", "iconOn": "a", "iconOff": "b",
         "fashions": [{"slotName": "Boots", "icon": "i", "unlockedValue": {"Type": "Ads", "Value": 0}}]},
        {"partTitle": "Trousers", "partName": "Quan", "iconOn": "a", "iconOff": "b",
         "fashions": [{"slotName": "Jeans", "icon": "i", "unlockedValue": {"Type": "Coin", "Value": 5}}]},
        {"partTitle": "Skirts", "partName": "Vay", "iconOn": "a", "iconOff": "b",
         "fashions": [{"slotName": "Tutu", "icon": "i", "unlockedValue": {"Type": "Coin", "Value": 5}}]}]},
      {"groupTitle": "Outfits", "fashionParts": [
        {"partTitle": "Sets", "partName": "Fullset", "iconOn": "a", "iconOff": "b",
         "fashions": [{"slotName": "Doctor", "icon": "i", "unlockedValue": {"Type": "Coin", "Value": 5}}]}]}
    ],
    "fashionDataSave": {"fashionUnlocked": [], "fashionSkin": ["Body/Body"], "fashionUsing": [], "fashionClicked": []}
  })");
}

TEST(BrokenCatalogues, WardrobeRules) {
  {
    // The unedited wardrobe must pass first; otherwise a problem found below could come from the
    // base data and not from the edit.
    Problems problems;
    ParseWardrobeCatalogue(GoodWardrobe(), problems);
    EXPECT_THAT(problems, IsEmpty()) << Joined(problems);
  }
  using Edit = void (*)(engine::Json&);
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing.
    Edit edit;
    const char* problem;
    const char* what;
  };
  // The first edit erases index 3 before index 2: the other way round, the last group would slide
  // down to 2 and index 3 would no longer exist. The name rules work on substrings, so "Sunset"
  // fails for holding "set", "BeretTop" for holding the slot name Beret, and "Hatted" for holding
  // the part name Hat.
  const Case cases[] = {
      {[](engine::Json& j) { j["groups"].erase(3); j["groups"].erase(2); }, "at least three groups", "too few groups"},
      {[](engine::Json& j) { j["groups"][3]["fashionParts"][0]["partName"] = "Suits"; },
       "first part of the last group must hold the sets", "no set part"},
      {[](engine::Json& j) { j["groups"][2]["fashionParts"][1]["partName"] = "Pants"; }, "part 1 must hold the trousers",
       "trousers moved"},
      {[](engine::Json& j) { j["groups"][2]["fashionParts"][2]["partName"] = "Skirt"; }, "part 2 must hold the skirts",
       "skirts moved"},
      {[](engine::Json& j) { j["groups"][0]["fashionParts"][0]["partName"] = "Hatset"; },
       "only the set, trousers and skirt parts", "another part says set"},
      {[](engine::Json& j) { j["groups"][0]["fashionParts"][0]["fashions"][0]["slotName"] = "Sunset"; },
       "a slot name must not contain", "a slot name says set"},
      {[](engine::Json& j) { j["groups"][1]["fashionParts"][0]["fashions"][0]["slotName"] = "Beret"; },
       "slot name is used twice", "slot name reused"},
      {[](engine::Json& j) { j["groups"][1]["fashionParts"][0]["fashions"][0]["slotName"] = "BeretTop"; },
       "contains the name \"Beret\"", "one slot name inside another"},
      {[](engine::Json& j) { j["groups"][1]["fashionParts"][0]["fashions"][0]["slotName"] = "Hatted"; },
       "contains the name \"Hat\"", "a part name inside a slot name"},
      {[](engine::Json& j) { j["groups"][1]["fashionParts"][0]["partName"] = "Hat"; }, "two parts share this name",
       "part name reused"},
      {[](engine::Json& j) { j["fashionDataSave"]["fashionSkin"][0] = "Hat/Body"; }, "contains the part name \"Hat\"",
       "base skin holding a part name"},
      {[](engine::Json& j) { j["fashionDataSave"]["fashionUsing"] = {"Hat/Beret"}; },
       "the look after the base skin must be the worn list", "worn but not in the look"},
      {[](engine::Json& j) {
         // The part Hat exists but sells only Beret, so a known part name alone does not make an
         // item known.
         j["fashionDataSave"]["fashionUnlocked"] = {"Hat/Bowler"};
       },
       "is not an item of the catalogue", "owning an unknown item"},
      {[](engine::Json& j) { j.erase("fashionDataSave"); }, "the record of a new game is missing", "no editor record"},
      {[](engine::Json& j) { j["groups"][0]["fashionParts"][0]["fashions"][0]["unlockedValue"]["Value"] = -5; },
       "no price below 0", "negative price"},
      {[](engine::Json& j) { j["groups"][0]["fashionParts"][0].erase("partName"); }, "\"partName\" must be a non-empty text",
       "part without a name"},
  };
  for (const auto& c : cases) {
    // Each case edits a fresh copy, so one broken rule cannot carry over into the next case.
    engine::Json j = GoodWardrobe();
    c.edit(j);
    Problems problems;
    ParseWardrobeCatalogue(j, problems);
    EXPECT_THAT(Joined(problems), HasSubstr(c.problem)) << c.what;
  }
}

TEST(BrokenCatalogues, UnreadableFilesAreReported) {
  Problems problems;
  LoadLevelCatalogue("/nonexistent/levels.json", problems);
  // The message must carry the path, so that whoever reads it knows which file is missing.
  EXPECT_THAT(Joined(problems), HasSubstr("cannot read /nonexistent/levels.json"));
  Problems more;
  auto states = LoadNeedCatalogue("/nonexistent/needs.json", more);
  // A file that cannot be read still gives the four needs, just as broken JSON does, so callers
  // can count on having them all.
  EXPECT_EQ(states.size(), 4u);
}

}  // namespace
