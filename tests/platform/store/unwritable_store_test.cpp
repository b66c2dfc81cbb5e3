// A store that cannot be written says so, shows the saved progress, keeps the run's changes
// and tries again at every save; a second copy of the game never mixes its play into the file.
#include <gtest/gtest.h>

#include <memory>

#include "platform/store/pref_database.h"
#include "store_test_util.h"

namespace {

using engine::LogLevel;

// Base of the store tests that work on one ordinary file. Each test gets a new fixture, so it
// starts with an empty folder and an empty log. Members are built in the order they are declared:
// path_ is made from dir_, so dir_ has to stay above it. They are destroyed in reverse, so the
// folder is removed last.
class UnwritableStore : public testing::Test {
 protected:
  // The full-disk test passes 12 here to run out of room without filling a real disk; the other
  // tests leave it at 0.
  std::unique_ptr<engine::PrefDatabase> Open(int maxPageCount = 0) {
    return engine::PrefDatabase::Open({.path = path_, .maxPageCount = maxPageCount});
  }

  // The store is a local, so it is closed on return and the test that follows opens the file as
  // its only user. A failed assertion here ends this helper only, not the test that called it.
  void SaveCoins(int coins) {
    auto db = Open();
    db->Obscured().SetInt("Coin", coins);
    ASSERT_TRUE(db->Obscured().Save());
  }

  // Reads through a store of its own, which is closed again at the end of the statement. The
  // result is therefore what the file holds, not what an open store remembers, and -1 means that
  // the key is missing.
  int SavedCoins() { return Open()->Obscured().GetInt("Coin", -1); }

  storetest::TempDir dir_;
  storetest::LogCapture log_;
  std::string path_ = dir_.File("store.sqlite");
};

TEST_F(UnwritableStore, ReadOnlyFileShowsTheProgressAndSavesOnceItCanAgain) {
  SaveCoins(1234);
  // Must come before the open below, which has to meet a file it cannot write.
  storetest::ReadOnlyPath readOnly(path_);
  if (!readOnly.Ok()) GTEST_SKIP() << "cannot make the file read-only: " << readOnly.Why();

  auto db = Open();
  ASSERT_TRUE(db->Persistent());
  EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 1234) << "never a fresh game";
  EXPECT_FALSE(db->Status().writable);
  EXPECT_EQ(db->Status().reason, "the save file is read-only");
  EXPECT_EQ(db->Obscured().Status().reason, db->Status().reason) << "the game's store tells the same";
  EXPECT_TRUE(log_.Has(LogLevel::Error, "progress cannot be saved right now: the save file is read-only"));

  // The change lives in the open store: the save fails, yet the value still reads 1500 afterwards.
  db->Obscured().SetInt("Coin", 1500);
  EXPECT_FALSE(db->Obscured().Save());
  EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 1500);
  // The same store stays open across this, so the next save has to notice by itself that the file
  // can be written again.
  readOnly.Undo();
  EXPECT_TRUE(db->Obscured().Save()) << "the kept change is written at the next save";
  EXPECT_TRUE(db->Status().writable);
  db.reset();
  EXPECT_EQ(SavedCoins(), 1500);
}

TEST_F(UnwritableStore, ReadOnlyFolderShowsTheProgressAndWritesNothing) {
  SaveCoins(1234);
  // A log left behind could hold part of the save, and then comparing the bytes of the main file
  // would prove little.
  ASSERT_FALSE(storetest::fs::exists(path_ + "-wal")) << "closed cleanly, the log is gone";
  const std::vector<std::uint8_t> before = storetest::ReadBytes(path_);
  {
    // Only the folder is locked here, not the file in it. The inner scope gives the folder its
    // rights back before the final comparison, and the scratch folder must be writable again to be
    // cleaned up.
    storetest::ReadOnlyPath readOnly(dir_.Path());
    if (!readOnly.Ok()) GTEST_SKIP() << "cannot make the folder read-only: " << readOnly.Why();
    auto db = Open();
    EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 1234);
    EXPECT_EQ(db->Status().reason, "the save folder is read-only");
    db->Obscured().SetInt("Coin", 1);
    EXPECT_FALSE(db->Obscured().Save());
    // Closing drops the unsaved change for good, so the loss must be in the log by the next line.
    db.reset();
    EXPECT_TRUE(log_.Has(LogLevel::Error, "changes that could not be saved"));
  }
  // Stricter than reading the coins back: a single changed byte anywhere in the file fails it.
  EXPECT_EQ(storetest::ReadBytes(path_), before);
}

TEST_F(UnwritableStore, FullDiskSaysSoKeepsTheChangesAndRecovers) {
  SaveCoins(1234);
  // Four strings of 20000 characters make 80000 bytes, while 12 pages of SQLite's default 4096
  // bytes hold 49152. The saved coins alone fit, so the store still opens writable.
  auto db = Open(/*maxPageCount=*/12);
  ASSERT_TRUE(db->Status().writable);
  const std::string big(20000, 'x');
  for (int i = 0; i < 4; ++i) db->Obscured().SetString("Big" + std::to_string(i), big);
  // Shares a save with the oversized strings. The coin alone would fit, so finding 1234 in the
  // file afterwards shows that a save is written whole or not at all.
  db->Obscured().SetInt("Coin", 1500);
  EXPECT_FALSE(db->Obscured().Save());
  EXPECT_EQ(db->Status().reason, "the disk is full");
  EXPECT_TRUE(log_.Has(LogLevel::Error, "progress cannot be saved right now: the disk is full"));
  EXPECT_EQ(SavedCoins(), 1234) << "nothing of the failed save reached the file";

  // Room again: the next save writes what was kept.
  for (int i = 0; i < 4; ++i) db->Obscured().DeleteKey("Big" + std::to_string(i));
  EXPECT_TRUE(db->Obscured().Save());
  EXPECT_TRUE(db->Status().writable);
  EXPECT_EQ(SavedCoins(), 1500);
}

// A disk that is really full, at open and at a save: the reason is the disk, never read-only,
// and the kept changes are written once there is room again.
TEST(UnwritableDisk, AFullDiskSaysSoAtOpenAndAtASave) {
  storetest::LogCapture log;
  // The store has to live on this small disk, so the test does without the fixture and its folder.
  // The disk is declared before the stores and so is unmounted after they close.
  storetest::SmallDisk disk(400);
  if (!disk.Ok()) GTEST_SKIP() << disk.Why();
  const std::string path = disk.File("store.sqlite");
  auto open = [&] { return engine::PrefDatabase::Open({.path = path}); };
  {
    auto db = open();
    db->Obscured().SetInt("Coin", 1234);
    ASSERT_TRUE(db->Obscured().Save());
  }
  // Filled while no store is open, so that the next open is the one that finds no room.
  disk.Fill();
  {
    auto db = open();
    EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 1234) << "the saved progress is shown";
    EXPECT_EQ(db->Status().reason, "the disk is full");
    EXPECT_TRUE(log.Has(LogLevel::Error, "progress cannot be saved right now: the disk is full"));
    db->Obscured().SetInt("Coin", 1500);
    EXPECT_FALSE(db->Obscured().Save());
    EXPECT_EQ(db->Status().reason, "the disk is full");
    // Room returns while the store is open; the 1500 refused a moment ago must go out without
    // being set again.
    disk.Free();
    EXPECT_TRUE(db->Obscured().Save()) << db->Status().reason;
  }
  EXPECT_EQ(open()->Obscured().GetInt("Coin", -1), 1500);

  // Full while the game runs: the save that finds no room says so.
  auto db = open();
  ASSERT_TRUE(db->Status().writable) << db->Status().reason;
  disk.Fill();
  // 60000 characters need new room on the disk, where a changed coin count might fit into space
  // the file already has.
  db->Obscured().SetString("Fashion", std::string(60000, 'x'));
  EXPECT_FALSE(db->Obscured().Save());
  EXPECT_EQ(db->Status().reason, "the disk is full");
  EXPECT_TRUE(log.Has(LogLevel::Error, "progress cannot be saved right now: the disk is full"));
  disk.Free();
  EXPECT_TRUE(db->Obscured().Save()) << db->Status().reason;
}

TEST_F(UnwritableStore, SomethingInTheWayOfTheLogIsNamedAtOpenAndAtEachSave) {
  SaveCoins(1234);
  ASSERT_FALSE(storetest::fs::exists(path_ + "-wal")) << "closed cleanly, the log is gone";
  // A folder under the log's name cannot be opened as a file. It stays empty, which lets the plain
  // remove further down delete it.
  storetest::fs::create_directory(path_ + "-wal");
  const std::string reason = "a folder named store.sqlite-wal is in the way of the save's log file";
  {
    auto db = Open();
    EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 1234) << "never a fresh game";
    EXPECT_EQ(db->Status().reason, reason);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "progress cannot be saved right now: " + reason));
    db->Obscured().SetInt("Coin", 1500);
    EXPECT_FALSE(db->Obscured().Save());
    EXPECT_EQ(db->Status().reason, reason);
    // A failed save logs its own line with the name of the store, apart from the line logged at
    // open.
    EXPECT_TRUE(log_.Has(LogLevel::Error, "cannot save obscured_prefs: " + reason));
    storetest::fs::remove(path_ + "-wal");
    EXPECT_TRUE(db->Obscured().Save()) << "out of the way, the kept change is written";
  }
  EXPECT_EQ(SavedCoins(), 1500);
}

TEST_F(UnwritableStore, SecondCopySaysSoAndNeverMixesIntoTheSave) {
  struct Case {
    const char* name;
    // Decides whether the file changes after the second copy has read it, which is what settles if
    // that copy may ever write.
    bool firstSavesAfterSecondOpened;
    int expectedCoins;
  };
  const Case cases[] = {
      {"first copy saved meanwhile: the second never writes", true, 2000},
      {"first copy saved nothing more: the second takes over when it quits", false, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins without a save file; on the first pass there is nothing to remove, which is
    // no error.
    storetest::fs::remove(path_);
    SaveCoins(1234);
    // The order matters: the copy opened first holds the save, and the other one is refused.
    auto first = Open();
    auto second = Open();
    EXPECT_TRUE(first->Status().writable);
    EXPECT_EQ(second->Status().reason, "another copy of the game is using this save");
    EXPECT_EQ(second->Obscured().GetInt("Coin", -1), 1234);

    if (c.firstSavesAfterSecondOpened) {
      first->Obscured().SetInt("Coin", 2000);
      ASSERT_TRUE(first->Obscured().Save());
    }
    second->Obscured().SetInt("Coin", 3000);
    EXPECT_FALSE(second->Obscured().Save());
    first.reset();
    // With the first copy gone, the second may write only if the file is still the one it read. In
    // the first case the file moved on to 2000, so 3000 is refused and 2000 stays; in the second
    // it still holds 1234, so 3000 is written.
    EXPECT_EQ(second->Obscured().Save(), !c.firstSavesAfterSecondOpened);
    EXPECT_EQ(second->Status().writable, !c.firstSavesAfterSecondOpened) << second->Status().reason;
    second.reset();
    EXPECT_EQ(SavedCoins(), c.expectedCoins);
  }
}

TEST_F(UnwritableStore, SecondCopyNeverMovesAsideAFileTheFirstHasOpen) {
  SaveCoins(1234);
  auto first = Open();
  const std::vector<std::uint8_t> garbage(8192, 0x5a);
  {
    // What the second copy reads is damaged, while the first still has the file open.
    std::vector<std::uint8_t> bytes = storetest::ReadBytes(path_);
    // Overwrites the file in place instead of replacing it, so the first copy's open handle now
    // points at the damaged bytes too.
    storetest::WriteBytes(path_, garbage);
    auto second = Open();
    EXPECT_TRUE(second->MovedAsideTo().empty());
    EXPECT_EQ(second->Status().reason, "another copy of the game is using this save");
    EXPECT_EQ(storetest::ReadBytes(path_), garbage);
    // Put back while both copies are still open, so that each closes on the good save.
    storetest::WriteBytes(path_, bytes);
  }
  for (const auto& entry : storetest::fs::directory_iterator(dir_.Path())) {
    EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
}

}  // namespace
