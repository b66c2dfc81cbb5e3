// The two string tables against everything that names a key: the scenes' and templates' texts
// and fields, and the code's own keys. Every key named is in both tables, every Vietnamese entry
// is a translation, no entry is left that nothing shows, and no word a player reads is written
// into a scene instead of looked up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/engine/engine.h"
#include "services/house_ads/consent_form.h"
#include "services/house_ads/grown_up_gate.h"

namespace {

namespace fs = std::filesystem;

// Entries that read the same in both languages, and why.
const std::set<std::string> kSameInBoth = {
    "game.title",                    // the game's name
    "reminder.title",                // the game's name, as a reminder's title
    "profile.ok",                    // "OK" is what Vietnamese buttons say too
    "settings.language.english",     // each language is named in its own words
    "settings.language.vietnamese",
};

// Keys the code builds from a prefix and a number, with the numbers it uses.
struct Family {
  std::string prefix;
  int first, last;
};
const std::vector<Family> kFamilies = {
    {"consent.purpose.", 1, ConsentForm::kPurposes},
    {"gate.number.", GrownUpGate::kLeast, GrownUpGate::kMost},
};

// Scenes a player never reaches (the art boards, labs and showcases the developers open with
// --scene) and a template only those show; their words may be written in place.
bool ForDevelopers(const std::string& file) {
  const std::string name = fs::path(file).stem().string();
  for (const char* mark : {"Art", "Lab", "Showcase", "Check", "Dev", "Plugins", "MarketingPanel"})
    if (name.find(mark) != std::string::npos) return true;
  return false;
}

// What the files name: each key with where it was found.
using Uses = std::map<std::string, std::string>;

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class StringTables : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_ = engine_.settings().assetDir;
    en_ = *engine::LoadJsonFile(assets_ + "/text/en.json");
    vi_ = *engine::LoadJsonFile(assets_ + "/text/vi.json");
    for (const char* folder : {"scenes", "prefabs"})
      for (const auto& entry : fs::recursive_directory_iterator(assets_ + "/" + folder))
        if (entry.path().extension() == ".json") files_.push_back(entry.path().string());
    ASSERT_FALSE(files_.empty());
  }

  // Every key a component names: a LocalizedText's key, a field named ...Key or ...Keys, and
  // the house ads' cards.
  void ComponentKeys(const engine::Json& c, const std::string& where, Uses& uses) {
    for (auto it = c.begin(); it != c.end(); ++it) {
      const std::string field = it.key();
      const engine::Json& v = it.value();
      const bool keyField = field == "key" ? c.value("type", "") == "LocalizedText" : EndsWith(field, "Key");
      if (keyField && v.is_string() && !v.get<std::string>().empty()) uses[v.get<std::string>()] = where;
      if (EndsWith(field, "Keys") && v.is_array())
        for (const engine::Json& k : v) uses[k.get<std::string>()] = where;
      if (field == "cards" && v.is_array())
        for (const engine::Json& card : v)
          for (const char* part : {"title", "body"}) uses[card[part].get<std::string>()] = where;
    }
  }

  // Calls `visit` for every object of a scene or template file, with its path.
  template <typename Visit>
  void Objects(const engine::Json& object, const std::string& path, const Visit& visit) {
    const std::string here = path + "/" + object.value("name", "?");
    visit(object, here);
    for (const engine::Json& child : object.value("children", engine::Json::array())) Objects(child, here, visit);
  }
  template <typename Visit>
  void EveryObject(const Visit& visit) {
    for (const std::string& file : files_) {
      const engine::Json data = *engine::LoadJsonFile(file);
      const std::string name = fs::relative(file, assets_).string();
      if (data.contains("objects"))
        for (const engine::Json& object : data["objects"]) Objects(object, name, visit);
      else
        Objects(data, name, visit);
    }
  }

  Uses AssetKeys() {
    Uses uses;
    EveryObject([&](const engine::Json& object, const std::string& path) {
      for (const engine::Json& c : object.value("components", engine::Json::array())) ComponentKeys(c, path, uses);
    });
    return uses;
  }

  // The keys written in the code: a literal whose first word is one of the tables', and each
  // family the code builds with a number.
  Uses CodeKeys(std::vector<std::string>& unknownPrefixes) {
    std::set<std::string> heads;
    for (auto it = en_.begin(); it != en_.end(); ++it) heads.insert(it.key().substr(0, it.key().find('.')));
    const std::regex literal("\"([a-z][A-Za-z0-9]*\\.[A-Za-z0-9.]*)\"");
    Uses uses;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(assets_) / ".." / "src")) {
      if (!entry.is_regular_file()) continue;
      const std::string text = Read(entry.path());
      const std::string where = entry.path().filename().string();
      for (auto m = std::sregex_iterator(text.begin(), text.end(), literal); m != std::sregex_iterator(); ++m) {
        const std::string key = (*m)[1];
        if (!heads.count(key.substr(0, key.find('.')))) continue;
        if (key.back() != '.') {
          uses[key] = where;
          continue;
        }
        bool known = false;
        for (const Family& f : kFamilies) known = known || f.prefix == key;
        if (!known) unknownPrefixes.push_back(where + ": \"" + key + "\"");
      }
    }
    for (const Family& f : kFamilies)
      for (int n = f.first; n <= f.last; ++n) uses[f.prefix + std::to_string(n)] = "the code's " + f.prefix + "N";
    return uses;
  }

  engine::Engine engine_;
  std::string assets_;
  engine::Json en_, vi_;
  std::vector<std::string> files_;
};

TEST_F(StringTables, EveryKeyNamedIsInBothTables) {
  std::vector<std::string> unknownPrefixes;
  Uses uses = AssetKeys();
  const Uses code = CodeKeys(unknownPrefixes);
  uses.insert(code.begin(), code.end());
  ASSERT_GT(uses.size(), 50u) << "the scan found too few keys to be reading the files";
  for (const auto& [key, where] : uses) {
    EXPECT_TRUE(en_.contains(key)) << "en.json has no \"" << key << "\" (named in " << where << ")";
    EXPECT_TRUE(vi_.contains(key)) << "vi.json has no \"" << key << "\" (named in " << where << ")";
  }
  // A key built from a prefix the test does not know would go unchecked.
  EXPECT_TRUE(unknownPrefixes.empty()) << "keys built in code from an unlisted prefix: " << ::testing::PrintToString(unknownPrefixes);
}

TEST_F(StringTables, NoEntryIsLeftThatNothingShows) {
  std::vector<std::string> ignored;
  Uses uses = AssetKeys();
  const Uses code = CodeKeys(ignored);
  uses.insert(code.begin(), code.end());
  for (const engine::Json* table : {&en_, &vi_})
    for (auto it = table->begin(); it != table->end(); ++it)
      EXPECT_TRUE(uses.count(it.key())) << (table == &vi_ ? "vi" : "en") << ".json's \"" << it.key()
                                        << "\" is named by no scene, template or code";
}

TEST_F(StringTables, EveryVietnameseEntryIsATranslation) {
  for (auto it = en_.begin(); it != en_.end(); ++it) {
    if (!vi_.contains(it.key()) || kSameInBoth.count(it.key())) continue;
    const std::string en = it.value().get<std::string>(), vi = vi_[it.key()].get<std::string>();
    EXPECT_NE(vi, en) << "\"" << it.key() << "\" is not translated";
    EXPECT_FALSE(vi.empty()) << "\"" << it.key() << "\" is empty in vi.json";
  }
  // The exceptions are real entries that really are the same, or the list has gone stale.
  for (const std::string& key : kSameInBoth) {
    ASSERT_TRUE(en_.contains(key) && vi_.contains(key)) << key;
    EXPECT_EQ(en_[key], vi_[key]) << key << " now differs: take it off the list";
  }
}

TEST_F(StringTables, NoWordAPlayerReadsIsWrittenIntoAScene) {
  // A number, a sign or a placeholder that code replaces is not a word.
  const std::regex word("[A-Za-z]{2,}");
  EveryObject([&](const engine::Json& object, const std::string& path) {
    if (ForDevelopers(path.substr(0, path.find(".json")))) return;
    bool keyed = false;
    std::string shown;
    for (const engine::Json& c : object.value("components", engine::Json::array())) {
      keyed = keyed || c.value("type", "") == "LocalizedText";
      if (c.value("type", "") == "Text") shown = c.value("text", "");
    }
    EXPECT_TRUE(keyed || !std::regex_search(shown, word)) << path << " shows \"" << shown << "\" without a LocalizedText";
  });
}

}  // namespace
