// When changes reach the file: only at Save(), all of them in one transaction.
#include <gtest/gtest.h>

#include <memory>

#include "platform/store/pref_database.h"
#include "store_test_util.h"

namespace {

using engine::LogLevel;

// Each test gets its own folder, so all the opens in one test share a file and no test sees
// another's. Leaving an inner scope destroys the database, which stands for quitting the game.
class PrefDatabaseSave : public testing::Test {
 protected:
  // The non-fatal check fails the test if the store came up without its file, since every later
  // expectation relies on a reopen reading what was saved.
  std::unique_ptr<engine::PrefDatabase> Open(int busyTimeoutMs = 2000) {
    engine::PrefDatabaseSettings s;
    s.path = path_;
    s.busyTimeoutMs = busyTimeoutMs;
    auto db = engine::PrefDatabase::Open(s);
    EXPECT_TRUE(db->Persistent());
    return db;
  }

  storetest::TempDir dir_;
  storetest::LogCapture log_;
  // Built from dir_, so it must stay declared after it: members are initialised in declaration
  // order.
  std::string path_ = dir_.File("store.sqlite");
};

TEST_F(PrefDatabaseSave, OnlySavedWritesReachTheFile) {
  {
    auto db = Open();
    db->Obscured().SetInt("Coin", 450);
    db->Obscured().SetString("State_Reset", "639016704000000000");
    ASSERT_TRUE(db->Obscured().Save());
    // Three kinds of unsaved change follow the save: an overwrite of a saved key, a new key, and a
    // write to the other store. The scope then ends without another Save().
    db->Obscured().SetInt("Coin", 999);
    db->Obscured().SetFloat("Exp", 1.5f);
    db->Plain().SetString("IABTCF_PurposeConsents", "1");
  }
  auto db = Open();
  // Reads 450, not 999: closing the database drops the pending overwrite instead of writing it.
  EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 450);
  EXPECT_EQ(db->Obscured().GetString("State_Reset", ""), "639016704000000000");
  EXPECT_FALSE(db->Obscured().HasKey("Exp"));
  EXPECT_FALSE(db->Plain().HasKey("IABTCF_PurposeConsents"));
}

TEST_F(PrefDatabaseSave, EachStoreSavesOnlyItsOwnChanges) {
  {
    auto db = Open();
    db->Obscured().SetInt("Coin", 1);
    db->Plain().SetString("IABTCF_VendorConsents", "01");
    // Only the plain store is saved, so the pending Coin in the obscured store must be lost at the
    // end of the scope although both live in one file.
    ASSERT_TRUE(db->Plain().Save());
  }
  auto db = Open();
  EXPECT_FALSE(db->Obscured().HasKey("Coin"));
  EXPECT_EQ(db->Plain().GetString("IABTCF_VendorConsents", ""), "01");
}

TEST_F(PrefDatabaseSave, DeleteKeyWaitsForSave) {
  {
    auto db = Open();
    db->Obscured().SetInt("Sick", 1);
    db->Obscured().SetInt("Pee", 1);
    ASSERT_TRUE(db->Obscured().Save());
    // Left unsaved on purpose: the next open must still find the key.
    db->Obscured().DeleteKey("Sick");
  }
  {
    auto db = Open();
    EXPECT_TRUE(db->Obscured().HasKey("Sick"));
    db->Obscured().DeleteKey("Sick");
    ASSERT_TRUE(db->Obscured().Save());
  }
  auto db = Open();
  EXPECT_FALSE(db->Obscured().HasKey("Sick"));
  // The neighbour written in the same save survives, so the delete touched its own key only.
  EXPECT_EQ(db->Obscured().GetInt("Pee", 0), 1);
}

TEST_F(PrefDatabaseSave, DeleteAllWaitsForSaveAndKeepsLaterWrites) {
  {
    auto db = Open();
    db->Obscured().SetInt("Coin", 450);
    db->Obscured().SetInt("Gem", 3);
    db->Plain().SetString("IABTCF_PurposeConsents", "11");
    ASSERT_TRUE(db->Obscured().Save());
    ASSERT_TRUE(db->Plain().Save());
    // Closed without Save(), so this wipe never reaches the file and the next open still reads
    // 450.
    db->Obscured().DeleteAll();
  }
  {
    auto db = Open();
    EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 450);
    db->Obscured().SetInt("Level", 4);  // written before the wipe: dropped by it
    db->Obscured().DeleteAll();
    db->Obscured().SetInt("Tutorial", 0);  // written after the wipe: kept
    ASSERT_TRUE(db->Obscured().Save());
  }
  auto db = Open();
  EXPECT_FALSE(db->Obscured().HasKey("Coin"));
  EXPECT_FALSE(db->Obscured().HasKey("Gem"));
  EXPECT_FALSE(db->Obscured().HasKey("Level"));
  // The default is 1 and the stored value 0, so an absent key could not pass for a kept one.
  EXPECT_EQ(db->Obscured().GetInt("Tutorial", 1), 0);
  // The game's wipe leaves the consent strings alone.
  EXPECT_EQ(db->Plain().GetString("IABTCF_PurposeConsents", ""), "11");
}

// A write that fails part-way through a Save leaves the file as it was, and the changes stay
// pending so the next Save writes all of them.
TEST_F(PrefDatabaseSave, FailedSaveChangesNothingAndIsRetried) {
  auto db = Open();
  db->Obscured().SetInt("Coin", 450);
  db->Obscured().SetInt("Gem", 3);
  ASSERT_TRUE(db->Obscured().Save());

  // A second connection to the same file. The trigger becomes part of the database's schema, so it
  // also applies to inserts made through the store's own connection.
  storetest::RawDb raw(path_);
  ASSERT_TRUE(raw.Exec("CREATE TRIGGER poison BEFORE INSERT ON obscured_prefs WHEN NEW.key = 'Level' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  // The wipe belongs to the same pending batch as the three writes below. If it were committed
  // apart from them, the failed save would leave the file without 450 and 3.
  db->Obscured().DeleteAll();
  db->Obscured().SetInt("Coin", 10);   // sorts before the refused key
  db->Obscured().SetInt("Level", 2);   // refused
  db->Obscured().SetInt("Tutorial", 0);  // sorts after it
  EXPECT_FALSE(db->Obscured().Save());
  EXPECT_TRUE(log_.Has(LogLevel::Error, "saving obscured_prefs failed"));
  {
    // A separate open reads what is committed, while reads through db would show its pending
    // changes instead.
    auto other = engine::PrefDatabase::Open({.path = path_});
    EXPECT_EQ(other->Obscured().GetInt("Coin", -1), 450);
    EXPECT_EQ(other->Obscured().GetInt("Gem", -1), 3);
    EXPECT_FALSE(other->Obscured().HasKey("Tutorial"));
  }

  ASSERT_TRUE(raw.Exec("DROP TRIGGER poison"));
  // No value is set again before this save: 10, 2 and 0 can only come from the changes kept by the
  // failed one, and Gem's absence from the kept wipe.
  EXPECT_TRUE(db->Obscured().Save());
  // Closes before reopening. In a plain assignment Open() would run first, with the old database
  // still open.
  db.reset();
  db = Open();
  EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 10);
  EXPECT_FALSE(db->Obscured().HasKey("Gem"));
  EXPECT_EQ(db->Obscured().GetInt("Level", -1), 2);
  EXPECT_EQ(db->Obscured().GetInt("Tutorial", -1), 0);
}

TEST_F(PrefDatabaseSave, SaveWhileAnotherConnectionHoldsTheLockFailsThenSucceeds) {
  // With no waiting time the blocked save fails at once instead of holding up the test for the
  // default 2000 ms.
  auto db = Open(/*busyTimeoutMs=*/0);
  storetest::RawDb raw(path_);
  // Takes SQLite's write lock immediately, without needing a write first; a plain BEGIN would take
  // no lock until a statement needs one.
  ASSERT_TRUE(raw.Exec("BEGIN IMMEDIATE"));
  db->Obscured().SetInt("Coin", 5);
  EXPECT_FALSE(db->Obscured().Save());
  ASSERT_TRUE(raw.Exec("COMMIT"));
  EXPECT_TRUE(db->Obscured().Save());
  // The final Open() must read the file and not share it with a database that is still open.
  db.reset();
  EXPECT_EQ(Open()->Obscured().GetInt("Coin", -1), 5);
}

}  // namespace
