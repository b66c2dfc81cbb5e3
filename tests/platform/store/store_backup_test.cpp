// Nothing saved is destroyed without a copy: wipes and damaged files leave a backup that brings
// the progress back, a backup is taken once a day, and only the newest few are kept.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "platform/store/pref_database.h"
#include "store_test_util.h"

namespace {

using engine::LogLevel;

// Plays through days of saving, wiping and damage on real database files and checks which backups
// exist and what they hold. Opening a store that has progress may take the day's backup, and
// saving a wipe takes one too, so the order of opens and saves decides the expected counts. Tests
// make time pass by moving the backups' file times back. Backup lists come newest first, which is
// why front() is the latest. All helpers work on path_, and a test can point them at another store
// by changing it.
class StoreBackup : public testing::Test {
 protected:
  // Each call opens the file anew, and the caller closes it by letting go of the pointer. A store
  // must be writable after any of these opens, also when its file was damaged or missing.
  std::unique_ptr<engine::PrefDatabase> Open() {
    engine::PrefDatabaseSettings s;
    s.path = path_;
    auto db = engine::PrefDatabase::Open(s);
    EXPECT_TRUE(db->Status().writable) << db->Status().reason;
    return db;
  }

  // Opens, saves and closes, so a call counts as a start of the game: the day's backup, if one is
  // due, is taken before the new value is written and holds the old one.
  void SaveCoins(int coins) {
    auto db = Open();
    db->Obscured().SetInt("Coin", coins);
    db->Plain().SetString("IABTCF_PurposeConsents", "11");
    ASSERT_TRUE(db->Obscured().Save());
    ASSERT_TRUE(db->Plain().Save());
  }

  // What a backup holds, opened as a store of its own.
  int CoinsIn(const std::string& backup) {
    storetest::TempDir scratch;
    // Works on a copy, because opening a store can change files and add backups beside it. The
    // scratch folder is new, so no other backup can step in for a damaged one.
    storetest::fs::copy_file(backup, scratch.File("store.sqlite"));
    engine::PrefDatabaseSettings s;
    s.path = scratch.File("store.sqlite");
    // The database is a temporary that closes at the end of this statement, before the scratch
    // folder is removed. The result is -1 if the backup has no Coin.
    return engine::PrefDatabase::Open(s)->Obscured().GetInt("Coin", -1);
  }

  // As if the newest backup had been taken this long ago.
  void AgeBackups(std::chrono::hours by) {
    // Shifts all backups by the same amount, so their order stays as it was.
    for (const auto& b : engine::ListBackups(path_)) {
      storetest::fs::last_write_time(b.path, storetest::fs::last_write_time(b.path) - by);
    }
  }

  storetest::TempDir dir_;
  storetest::LogCapture log_;
  // Built from dir_, so it must be declared after it. It is not const because some tests move to a
  // new folder for each case.
  std::string path_ = dir_.File("store.sqlite");
};

TEST_F(StoreBackup, EveryWipeLeavesABackupThatBringsTheProgressBack) {
  SaveCoins(1234);
  auto db = Open();
  // Counted after the open, which may itself have taken the day's backup of the 1234. The wipe
  // must then add exactly one.
  const std::size_t before = db->Backups().size();
  db->Obscured().SetInt("Coin", 99);
  // The 99 has to be saved before the wipe, since the backup holds saved progress.
  ASSERT_TRUE(db->Obscured().Save());
  db->Obscured().DeleteAll();
  db->Obscured().SetInt("Tutorial", 1);
  ASSERT_TRUE(db->Obscured().Save());
  const auto backups = db->Backups();
  ASSERT_EQ(backups.size(), before + 1);
  EXPECT_EQ(CoinsIn(backups.front().path), 99) << "the backup holds what the wipe deleted";

  ASSERT_TRUE(db->RestoreBackup(backups.front().path));
  EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 99);
  // Restoring replaces the whole store and does not merge: a key written after the backup is gone.
  EXPECT_FALSE(db->Obscured().HasKey("Tutorial"));
  db.reset();
  EXPECT_EQ(Open()->Obscured().GetInt("Coin", -1), 99);
}

TEST_F(StoreBackup, WipingNothingTakesNoBackup) {
  auto db = Open();
  db->Obscured().DeleteAll();
  ASSERT_TRUE(db->Obscured().Save());
  // An empty backup would be of no use and would take the place of a real one.
  EXPECT_TRUE(db->Backups().empty());
}

TEST_F(StoreBackup, RestoringKeepsTheProgressItReplaces) {
  SaveCoins(1234);
  auto db = Open();
  // Taken by the open just above, so it holds 1234. The path is copied out because the restore
  // adds a backup of its own.
  const std::string older = db->Backups().front().path;
  db->Obscured().SetInt("Coin", 5);
  ASSERT_TRUE(db->Obscured().Save());
  ASSERT_TRUE(db->RestoreBackup(older));
  EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 1234);
  EXPECT_EQ(db->Plain().GetString("IABTCF_PurposeConsents", ""), "11");
  // The 5 that was replaced is now the newest backup, so a restore can itself be undone.
  EXPECT_EQ(CoinsIn(db->Backups().front().path), 5);
}

TEST_F(StoreBackup, DamagedFileIsKeptAsideAndTheNewestSoundBackupComesBack) {
  SaveCoins(1234);
  Open().reset();  // the first open of saved progress takes the day's backup
  AgeBackups(std::chrono::hours(48));
  SaveCoins(777);  // a day later: another backup, then more play
  // Both backups hold 1234: the first was taken by the extra open, the second when SaveCoins(777)
  // opened the store, before it wrote 777. With the newest one damaged below, the 1234 must come
  // from the older.
  ASSERT_EQ(engine::ListBackups(path_).size(), 2u);
  {
    // The newest backup is damaged too: the one before it is used.
    const std::string newest = engine::ListBackups(path_).front().path;
    storetest::WriteBytes(newest, {'b', 'a', 'd'});
  }
  storetest::WriteBytes(path_, std::vector<std::uint8_t>(4096, 0x5a));

  auto db = Open();
  ASSERT_FALSE(db->MovedAsideTo().empty());
  // The damaged file is moved with its bytes unchanged, so nothing in it is lost.
  EXPECT_EQ(storetest::ReadBytes(db->MovedAsideTo()), std::vector<std::uint8_t>(4096, 0x5a));
  EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 1234);
  EXPECT_EQ(db->Plain().GetString("IABTCF_PurposeConsents", ""), "11");
  EXPECT_NE(db->Notice().find("brought back"), std::string::npos) << db->Notice();
  EXPECT_TRUE(log_.Has(LogLevel::Error, "moved it to " + db->MovedAsideTo()));
  // The store brought back must also work as a normal one: it takes a new save and opens again
  // without falling back to the backup.
  db->Obscured().SetInt("Coin", 1300);
  ASSERT_TRUE(db->Obscured().Save());
  db.reset();
  EXPECT_EQ(Open()->Obscured().GetInt("Coin", -1), 1300);
}

TEST_F(StoreBackup, DamagedFileWithoutBackupStartsFreshAndSaysSo) {
  storetest::WriteBytes(path_, {'n', 'o', 'p', 'e'});
  auto db = Open();
  ASSERT_FALSE(db->MovedAsideTo().empty());
  EXPECT_FALSE(db->Obscured().HasKey("Coin"));
  EXPECT_NE(db->Notice().find("new game"), std::string::npos) << db->Notice();
}

// What SQLite would take for a new database, where a save should be.
struct NotASave {
  const char* name;
  // Gets the path where the save belongs. It may put something there or, as with the log, beside
  // it.
  std::function<void(const std::string& path)> make;
  const char* why;  // as the log gives it
  // True if the thing moved aside is itself a link: the link is moved, not followed.
  bool movedIsLink;
};

const NotASave kNotASave[] = {
    {"an empty file", [](const std::string& p) { storetest::WriteBytes(p, {}); }, "it is empty", false},
    {"a link to a file that is not there",
     [](const std::string& p) { storetest::fs::create_symlink(p + ".gone", p); },
     "it is a link to a file that is not there", true},
    {"a log without its file", [](const std::string& p) { storetest::WriteBytes(p + "-wal", {'w', 'a', 'l'}); },
     "it is missing while its -wal file is there", false},
};

TEST_F(StoreBackup, AnEmptyOrDanglingSaveIsDamagedAndItsNewestSoundBackupComesBack) {
  for (const NotASave& c : kNotASave) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case, so that backups and moved files of one case cannot help the
    // next.
    storetest::TempDir dir;
    path_ = dir.File("store.sqlite");
    SaveCoins(1234);
    Open().reset();  // the day's backup
    // The real save has to go first: a link cannot be created over an existing file, and the log
    // case needs the file to be absent.
    storetest::fs::remove(path_);
    c.make(path_);

    auto db = Open();
    ASSERT_FALSE(db->MovedAsideTo().empty()) << "kept aside, never overwritten";
    EXPECT_EQ(storetest::fs::is_symlink(db->MovedAsideTo()), c.movedIsLink);
    EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 1234);
    EXPECT_NE(db->Notice().find("Your save was damaged, so the game brought back its backup from"), std::string::npos)
        << db->Notice();
    // The log is shared by all cases, but the message starts with the path, which differs for
    // each, so an earlier case cannot satisfy this check.
    EXPECT_TRUE(log_.Has(LogLevel::Error, path_ + " is unreadable (" + c.why + ")"));
    db->Obscured().SetInt("Coin", 1300);
    ASSERT_TRUE(db->Obscured().Save());
    db.reset();
    EXPECT_EQ(Open()->Obscured().GetInt("Coin", -1), 1300);
  }
}

TEST_F(StoreBackup, AnEmptyOrDanglingSaveWithoutBackupIsKeptAsideAndANewGameSaysSo) {
  for (const NotASave& c : kNotASave) {
    SCOPED_TRACE(c.name);
    storetest::TempDir dir;
    path_ = dir.File("store.sqlite");
    c.make(path_);
    auto db = Open();
    EXPECT_FALSE(db->MovedAsideTo().empty());
    EXPECT_FALSE(db->Obscured().HasKey("Coin"));
    // A player who had something at this path is told about it, while a true first start stays
    // silent.
    EXPECT_NE(db->Notice().find("new game"), std::string::npos) << db->Notice();
  }
}

TEST_F(StoreBackup, AMissingSaveBesideItsBackupsComesBackAndOnlyNoFileAndNoBackupIsANewGame) {
  {
    auto fresh = Open();
    EXPECT_TRUE(fresh->Notice().empty()) << "a new game says nothing";
    EXPECT_TRUE(fresh->MovedAsideTo().empty());
  }
  SaveCoins(1234);
  Open().reset();  // the day's backup
  // The store was closed before this, so no -wal file is left. With one beside it, this would be
  // the damaged case and not the missing one.
  storetest::fs::remove(path_);
  auto db = Open();
  EXPECT_TRUE(db->MovedAsideTo().empty()) << "nothing was there to move";
  EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 1234);
  EXPECT_EQ(db->Plain().GetString("IABTCF_PurposeConsents", ""), "11");
  EXPECT_NE(db->Notice().find("Your save was missing, so the game brought back its backup from"), std::string::npos)
      << db->Notice();
  EXPECT_TRUE(log_.Has(LogLevel::Error, path_ + " is missing"));
}

TEST_F(StoreBackup, OneBackupADayOfPlay) {
  SaveCoins(1);
  EXPECT_EQ(engine::ListBackups(path_).size(), 0u) << "an empty store has nothing to back up";
  SaveCoins(2);
  EXPECT_EQ(engine::ListBackups(path_).size(), 1u);
  SaveCoins(3);
  EXPECT_EQ(engine::ListBackups(path_).size(), 1u) << "the same day";
  // More than a day, so the next open is due a backup. Until here there was one, taken by
  // SaveCoins(2) and holding 1.
  AgeBackups(std::chrono::hours(25));
  SaveCoins(4);
  const auto backups = engine::ListBackups(path_);
  ASSERT_EQ(backups.size(), 2u);
  // SaveCoins(4) opened a store that held 3 and backed it up before writing the 4.
  EXPECT_EQ(CoinsIn(backups.front().path), 3) << "taken at open, before the day's play";
}

TEST_F(StoreBackup, OnlyTheNewestFewAreKept) {
  SaveCoins(0);
  auto db = Open();
  // Each round saves a value and wipes it, which leaves a backup holding i. With the one from the
  // open that makes nine, and the newest five hold 8, 7, 6, 5 and 4. They are taken in quick
  // succession and must still be listed in order.
  for (int i = 1; i <= 8; ++i) {
    db->Obscured().SetInt("Coin", i);
    ASSERT_TRUE(db->Obscured().Save());
    db->Obscured().DeleteAll();
    ASSERT_TRUE(db->Obscured().Save());
  }
  const auto backups = db->Backups();
  ASSERT_EQ(backups.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(CoinsIn(backups[std::size_t(i)].path), 8 - i);
}

TEST_F(StoreBackup, RestartsInTheTutorialNeverPushOutTheLongestGame) {
  auto db = Open();
  // Many keys and a high Coin make this clearly the longest game, against restarts that hold a
  // single key.
  for (int i = 0; i < 50; ++i) db->Obscured().SetInt("Food" + std::to_string(i), i);
  db->Obscured().SetInt("Coin", 9000);
  ASSERT_TRUE(db->Obscured().Save());
  for (int start = 0; start < 8; ++start) {  // the wipe at each start, then a little play
    db->Obscured().DeleteAll();
    db->Obscured().SetInt("Coin", start);
    ASSERT_TRUE(db->Obscured().Save());
  }
  const auto backups = db->Backups();
  // The first wipe backs up the long game and the next seven back up Coin 0 to 6, eight in all.
  // The newest five hold 6 down to 2, and the long game stays as the sixth, at the end of the
  // list. Coin 7 is the current game and has no backup yet.
  ASSERT_EQ(backups.size(), 6u) << "the newest five and the longest game";
  EXPECT_EQ(CoinsIn(backups.back().path), 9000);
  EXPECT_EQ(CoinsIn(backups.front().path), 6);
}

TEST_F(StoreBackup, AStoreNamedWithoutAFolderFindsItsBackups) {
  const storetest::fs::path before = storetest::fs::current_path();
  // The working folder belongs to the whole process, so it is put back below before other tests
  // run and before the temporary folder is removed.
  storetest::fs::current_path(dir_.Path());
  {
    // The path has no folder part, so looking for backups in its parent must come to mean the
    // current folder. The scope closes the store while that relative path still points to the
    // right place.
    auto db = engine::PrefDatabase::Open({.path = "store.sqlite"});
    db->Obscured().SetInt("Coin", 1234);
    ASSERT_TRUE(db->Obscured().Save());
    db->Obscured().DeleteAll();
    ASSERT_TRUE(db->Obscured().Save());
    EXPECT_EQ(db->Backups().size(), 1u);
  }
  storetest::fs::current_path(before);
  // The same backup is found through the full path: it lies beside the store, where a later start
  // from another folder will look.
  EXPECT_EQ(engine::ListBackups(path_).size(), 1u);
}

}  // namespace
