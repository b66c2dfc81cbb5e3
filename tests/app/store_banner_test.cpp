// The player hears when progress cannot be saved: the dump and a banner say why, and the banner
// keeps trying the saves, hiding once they reach the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/driver.h"
#include "app/dump.h"
#include "app/script.h"
#include "platform/scene/ui/text.h"
#include "platform/store/pref_database.h"

namespace {

namespace fs = std::filesystem;

class StoreBannerTest : public testing::Test {
 protected:
  StoreBannerTest() {
    char pattern[] = "/tmp/purr-banner-XXXXXX";
    dir_ = mkdtemp(pattern) ? pattern : "";
    path_ = dir_ + "/store.sqlite";
  }
  ~StoreBannerTest() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::unique_ptr<app::Driver> Start() {
    app::Options o;
    o.headless = true;
    o.storePath = path_;
    o.clock = engine::DateTime::Parse("2026-03-01T08:00:00");
    auto d = std::make_unique<app::Driver>(o, out_, err_);
    Run(*d, "frames 2");
    return d;
  }

  void Run(app::Driver& d, const std::string& line) {
    std::string error;
    auto cmd = app::ParseLine(line, 1, error);
    ASSERT_TRUE(cmd) << error;
    ASSERT_FALSE(d.Execute(*cmd)) << err_.str();
  }

  // What the dump and the banner tell about the store.
  void ExpectTold(app::Driver& d, bool writable, const std::string& reason) {
    const engine::Json dump = app::BuildDump(d.game()->engine());
    EXPECT_EQ(dump["store"]["writable"], writable);
    EXPECT_EQ(dump["store"]["reason"], reason);
    engine::Object* strip = d.game()->engine().world().Find("StoreBanner/Strip");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->activeInHierarchy(), !writable);
    const auto* label = strip->GetComponentInChildren<engine::Text>(true);
    ASSERT_TRUE(label);
    if (!writable) {
      EXPECT_EQ(label->text, "Progress cannot be saved right now: " + reason + ".");
    }
  }

  engine::ScopedLog log_;  // the other copy's database opens outside the game
  std::string dir_, path_;
  std::ostringstream out_, err_;
};

TEST_F(StoreBannerTest, AWritableStoreShowsNoBanner) {
  auto d = Start();
  ExpectTold(*d, true, "");
}

TEST_F(StoreBannerTest, BlockedSavesShowWhyAndAreWrittenOnceTheyCanBe) {
  auto other = engine::PrefDatabase::Open({.path = path_});  // another copy of the game
  auto d = Start();
  ExpectTold(*d, false, "another copy of the game is using this save");

  d->game()->engine().obscuredStore().SetInt("com.purrloft.petCoin", 777);
  other.reset();  // that copy quits without saving anything more
  Run(*d, "wait 6");
  ExpectTold(*d, true, "");
  // Written by the banner's retry while the game went on, before the driver's save at the end.
  EXPECT_EQ(engine::PrefDatabase::Open({.path = path_})->Obscured().GetInt("com.purrloft.petCoin", -1), 777);
}

}  // namespace
