// The words of the reminders, the level card, the house ads and the consent form, the town's
// panels and popups (the wardrobe shop among them), the loading tips, the placeholder scenes and
// the jumping game, in both languages: each comes from the string tables (or the editor data
// that holds both languages) and fits its box as the renderer lays it out, with the system's
// fonts, at full size and at the screenshots' half size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/language/current_language.h"
#include "framework/language/localized_text.h"
#include "framework/notifications/notification_data.h"
#include "framework/notifications/notification_manager.h"
#include "home/profile.h"
#include "minigames/jumping/jumping_rules.h"
#include "platform/base/json.h"
#include "platform/engine/engine.h"
#include "platform/render/font_library.h"
#include "platform/render/rich_text.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_rasterizer.h"
#include "platform/scene/ui/text.h"
#include "shared/popups/setting.h"

namespace {

constexpr Language kLanguages[] = {Language::Eng, Language::Vie};
const char* Name(Language l) { return l == Language::Vie ? "vi" : "en"; }

// One text a box may show, and the string-table key it comes from (empty for editor data).
struct Shown {
  std::string key;
  std::string text;
};
using Source = std::function<std::vector<Shown>(Language)>;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string Plain(const std::vector<engine::TextSpan>& spans) {
  std::string s;
  for (const engine::TextSpan& span : spans) s += span.text;
  return s;
}

float AlignX(engine::Text::Align a) {
  using A = engine::Text::Align;
  if (a == A::UpperLeft || a == A::MiddleLeft || a == A::LowerLeft) return 0;
  if (a == A::UpperRight || a == A::MiddleRight || a == A::LowerRight) return 1;
  return 0.5f;
}

// A pixel or two past a box's edge on each side is not seen.
constexpr float kSlack = 4;

class TextsFit : public ::testing::Test {
 protected:
  void SetUp() override {
    if (files_.regular.empty()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    // Only the texts' own keys: no other part of the game wakes, the boxes are what counts.
    engine_.registry().Register<LocalizedText>("LocalizedText");
    en_ = *engine::LoadJsonFile(engine_.settings().assetDir + "/text/en.json");
    vi_ = *engine::LoadJsonFile(engine_.settings().assetDir + "/text/vi.json");
  }

  engine::Json Data(const std::string& file) { return *engine::LoadJsonFile(engine_.settings().assetDir + "/" + file); }

  // A prefab under a full-screen canvas.
  void Place(const std::string& prefab) {
    engine::Object* canvas = engine_.world().Find("Canvas");
    if (!canvas) {
      canvas = &engine_.world().CreateObject("Canvas");
      canvas->transform().SetSizeDelta({1080, 1920});
    }
    engine::Object* root = engine_.world().Instantiate(Data("prefabs/" + prefab + ".json"), canvas);
    // A prefab that is a canvas of its own spans the layout, as it does at the top level.
    if (root && !root->transform().IsRect()) root->transform().SetSizeDelta({1080, 1920});
  }

  Source Keys(std::vector<std::string> keys, std::string suffix = "") {
    return [this, keys, suffix](Language l) {
      std::vector<Shown> out;
      for (const std::string& k : keys) out.push_back({k, Localized(k, l) + suffix});
      return out;
    };
  }

  // Every text with a string-table key under `root`.
  void AddKeyed(const engine::Object& root) {
    std::vector<LocalizedText*> keyed;
    root.GetComponentsInChildren<LocalizedText>(keyed, true);
    for (const LocalizedText* t : keyed)
      if (!t->key.empty()) Add(t->gameObject().Path(), Keys({t->key}));
  }

  void Add(std::string path, Source source) { cases_.push_back({std::move(path), std::move(source)}); }

  // Lays `text` out in `box` as the renderer does at `scale` (layout to output pixels), and
  // says what does not fit.
  std::string Misfit(const engine::Text& box, const std::string& text, float scale) {
    const engine::Rect rect = box.gameObject().transform().LocalRect();
    const int pixels = int(std::lround(box.fontSize * scale));
    const float toLayout = box.fontSize / float(pixels);
    engine::TextRasterizer metrics(fonts_, pixels);
    const auto spans = engine::ParseRichText(text, box.richText, box.bold);
    engine::TextBlock block =
        engine::LayoutText(spans, metrics, box.wrap ? rect.width / toLayout : 0, AlignX(box.alignment));
    const float width = block.width * toLayout, height = block.height * toLayout;
    std::vector<std::string> laidOut;
    for (const engine::TextLine& line : block.lines) {
      std::string s;
      for (const engine::TextRun& run : line.runs) s += run.text;
      for (std::string& w : Words(s)) laidOut.push_back(std::move(w));
    }
    // A highlighted phrase (the level words) is read as one: it stays on one line.
    const auto coloured = std::count_if(spans.begin(), spans.end(), [](const engine::TextSpan& s) { return s.hasColor; });
    const auto colouredLines = std::count_if(block.lines.begin(), block.lines.end(), [](const engine::TextLine& line) {
      return std::any_of(line.runs.begin(), line.runs.end(), [](const engine::TextRun& r) { return r.hasColor; });
    });
    std::ostringstream why;
    const int lines = int(block.lines.size());
    if (width > rect.width + kSlack) why << " " << width << " wide in " << rect.width << ";";
    if (height > rect.height + kSlack) why << " " << lines << " lines, " << height << " high in " << rect.height << ";";
    if (laidOut != Words(Plain(spans))) why << " a word is cut across lines;";
    if (colouredLines > coloured) why << " a highlighted phrase is split across lines;";
    return why.str();
  }

  void Check() {
    ASSERT_FALSE(cases_.empty());
    for (const Case& c : cases_) {
      engine::Object* object = engine_.world().Find(c.path);
      ASSERT_TRUE(object) << c.path;
      auto* box = object->GetComponent<engine::Text>();
      ASSERT_TRUE(box) << c.path;
      for (Language language : kLanguages) {
        const std::vector<Shown> shown = c.source(language);
        EXPECT_FALSE(shown.empty()) << c.path;
        for (const Shown& s : shown) {
          const engine::Json& table = language == Language::Vie ? vi_ : en_;
          if (!s.key.empty()) {
            EXPECT_TRUE(table.contains(s.key)) << Name(language) << ".json has no \"" << s.key << "\" for " << c.path;
          }
          EXPECT_FALSE(Words(s.text).empty()) << c.path << " shows nothing in " << Name(language);
          for (float scale : {1.0f, 0.5f}) {
            std::string why = Misfit(*box, s.text, scale);
            EXPECT_EQ(why, "") << c.path << " in " << Name(language) << " at scale " << scale << ": \"" << s.text
                               << "\"";
          }
        }
      }
    }
  }

  struct Case {
    std::string path;
    Source source;
  };

  engine::Engine engine_;
  engine::FontFiles files_ = engine::FindSystemFonts();
  engine::FontLibrary fonts_{files_};
  engine::Json en_, vi_;
  std::vector<Case> cases_;
};

TEST_F(TextsFit, RemindersCardsBannersAndPlaceholdersInBothLanguages) {
  Place("NotificationManager");
  Place("ProfilePanel");
  Place("HouseAds");

  // The reminders' banner: the fixed texts and every day's reminder of the schedule.
  Add("Canvas/NotificationManager/Banner/Title",
      Keys({NotificationManager::kTitleKey, NotificationManager::kLeaveTitleKey}));
  Add("Canvas/NotificationManager/Banner/Body", [this](Language l) {
    std::vector<Shown> out = Keys({NotificationManager::kLeaveBodyKey})(l);
    NotificationData data = LoadNotificationData(engine_.settings().assetDir + "/data/notifications.json");
    for (const Notification& day : data.notifications)
      for (const NotificationInfo& info : day.info) out.push_back({"", info.Content(l)});
    return out;
  });

  // The level card: the sentence for every level, its level words together.
  Add("Canvas/ProfilePanel/Panel/Info/InfoComplete/Plate/Sentence", [this](Language l) {
    std::vector<Shown> out;
    const std::size_t levels = Data("data/levels.json")["levels"].size();
    for (std::size_t n = 1; n <= levels; ++n)
      out.push_back({Home::Profile::kLevelReachedKey, Home::Profile::LevelReachedSentence(int(n), l)});
    return out;
  });
  AddKeyed(*engine_.world().Find("Canvas/ProfilePanel"));

  // The house ads: the interstitial's cards, the purposes' rows, and every text with its own key.
  std::vector<std::string> titles, bodies;
  const engine::Json houseAds = Data("prefabs/HouseAds.json");
  for (const engine::Json& c : houseAds["components"])
    for (const engine::Json& card : c.value("cards", engine::Json::array())) {
      titles.push_back(card["title"].get<std::string>());
      bodies.push_back(card["body"].get<std::string>());
    }
  ASSERT_FALSE(titles.empty());
  Add("Canvas/HouseAds/Interstitial/Card/Title", Keys(titles));
  Add("Canvas/HouseAds/Interstitial/Card/Body", Keys(bodies));
  std::vector<std::string> purposes;
  for (int i = 1; i <= 10; ++i) purposes.push_back("consent.purpose." + std::to_string(i));
  Add("Canvas/HouseAds/Consent/Purposes/Panel/Rows/Row/Label", Keys(purposes));
  // The consent answer the parent's ads choice shows, chosen in code from the stored strings.
  std::vector<std::string> answers;
  for (const char* a : {"none", "accepted", "limited", "refused", "custom"}) answers.push_back(std::string("adschoice.consent.") + a);
  Add("Canvas/HouseAds/AdsChoice/Panel/Consent/Answer", Keys(answers));
  AddKeyed(*engine_.world().Find("Canvas/HouseAds"));

  Check();
}

TEST_F(TextsFit, TheBankTheMiniGameMenuAndThePopupsInBothLanguages) {
  for (const char* prefab : {"panels/Bank", "panels/MiniGames", "popups/Setting", "popups/OutOfMoney"}) Place(prefab);
  // The out-of-money title is chosen in code, for coins or for gems.
  Add("Canvas/OutOfMoney/Body/Title", Keys({"outOfMoney.title.coin", "outOfMoney.title.gem"}));
  for (const char* root : {"Canvas/Bank", "Canvas/MiniGames", "Canvas/Setting", "Canvas/OutOfMoney"}) {
    engine::Object* placed = engine_.world().Find(root);
    ASSERT_TRUE(placed) << root;
    AddKeyed(*placed);
  }
  // The language list's head shows either entry.
  Add("Canvas/Setting/Body/Language/Head/Caption", Keys({"settings.language.english", "settings.language.vietnamese"}));
  // The version label: the table's word and a long version's digits.
  Add("Canvas/Setting/Body/Version", [](Language l) {
    return std::vector<Shown>{{"settings.version", Setting::VersionLabel("10.10.10", Localized("settings.version", l))}};
  });
  Check();
}

TEST_F(TextsFit, TheLoadingScreenAndThePlaceholderScenes) {
  // Each scene in turn: loading one replaces the one before.
  struct Scene {
    const char* name;
    std::function<void()> add;
  };
  const Scene scenes[] = {
      {"Loading",
       [this] {
         // The title gets up to three dots; a tip is editor data in both languages.
         Add("LoadingCanvas/Root/Title", Keys({"loading.title"}, "..."));
         const engine::Json scene = Data("scenes/Loading.json");
         engine::Json tips;
         for (const engine::Json& object : scene["objects"])
           for (const engine::Json& c : object.value("components", engine::Json::array()))
             if (c.value("type", "") == "LoadingManager") tips = c["contents"];
         Add("LoadingCanvas/Root/Tip/Text", [tips](Language l) {
           std::vector<Shown> out;
           for (const engine::Json& tip : tips) out.push_back({"", tip[l == Language::Vie ? "Vie" : "Eng"].get<std::string>()});
           return out;
         });
       }},
      {"World", [] {}},
      {"Hospital", [] {}},
      {"GameJumping",
       [this] {
         // The end panel's title and lines are set as a run ends; a best of five digits at most.
         Add("Canvas/EndGame/Card/Title/Label", Keys({"jumping.end.title", "jumping.end.record"}));
         for (auto [path, key] : {std::pair{"Canvas/EndGame/Card/Lines/Score", Jumping::kEndScoreKey},
                                  std::pair{"Canvas/EndGame/Card/Lines/Best", Jumping::kEndBestKey}})
           Add(path, [key](Language l) { return std::vector<Shown>{{key, Jumping::EndLine(key, 99999, l)}}; });
       }},
  };
  for (const Scene& scene : scenes) {
    cases_.clear();
    ASSERT_TRUE(engine_.world().LoadScene(scene.name)) << scene.name;
    scene.add();
    for (const engine::Object* root : engine_.world().TopLevel()) AddKeyed(*root);
    SCOPED_TRACE(scene.name);
    Check();
  }
}

TEST_F(TextsFit, TheWardrobeShop) {
  Place("panels/FashionShop");
  AddKeyed(*engine_.world().Find("Canvas/FashionShop"));
  Check();
}

TEST_F(TextsFit, TheFoodShopsTitleNamesAndPricesInBothLanguages) {
  Place("panels/FoodShop");
  AddKeyed(*engine_.world().Find("Canvas/FoodShop"));
  const std::string slot = "Canvas/FoodShop/Shelf/SlotTemplate/";
  // Every slot's name comes from the catalogue, which holds both languages.
  const engine::Json foods = Data("data/foods.json")["foods"];
  Add(slot + "Name", [foods](Language l) {
    std::vector<Shown> out;
    for (const engine::Json& f : foods) out.push_back({"", f[l == Language::Vie ? "NameVie" : "Name"].get<std::string>()});
    return out;
  });
  // A price is its amount, or the word for a video's; what a food gives is a percentage.
  Add(slot + "Price/Text", [this](Language l) {
    std::vector<Shown> out = Keys({"foodshop.free"})(l);
    out.push_back({"", "120"});
    return out;
  });
  Add(slot + "Chip/Text", [](Language) { return std::vector<Shown>{{"", "+100%"}}; });
  Add(slot + "Badge/Count", [](Language) { return std::vector<Shown>{{"", "99"}}; });
  Check();
}

}  // namespace
