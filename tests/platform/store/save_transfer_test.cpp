// The save as a file a parent keeps: exported whole, brought back into another store (the
// progress it replaces kept as a backup), and anything else refused with nothing changed, also
// when a page leaves the file to be brought in at the next open.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/store/pref_database.h"
#include "store_test_util.h"

namespace {

using engine::LogLevel;

// Moves saves between real database files in a temporary folder, either directly with ExportTo and
// ImportFrom or by leaving a file at the staged path for the next Open. The fixture names three
// places: the home store, a second store and the exported file. A test usually saves progress,
// closes the database by ending its scope or resetting the pointer, then opens it again, so that
// the checks read what reached the disk. The captured log and the notice show what a refused file
// tells the player.
class SaveTransfer : public testing::Test {
 protected:
  std::unique_ptr<engine::PrefDatabase> Open(const std::string& path) {
    engine::PrefDatabaseSettings s;
    s.path = path;
    return engine::PrefDatabase::Open(s);
  }
  void Write(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so the file is complete and closed when the statement ends.
    // Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // Must stay the first member: the paths below are built from it, and members are initialised in
  // the order they are declared.
  storetest::TempDir dir_;
  storetest::LogCapture log_;
  std::string home_ = dir_.File("store.sqlite");
  std::string other_ = dir_.File("other/store.sqlite");
  std::string file_ = dir_.File("kept.purrsave");
};

TEST_F(SaveTransfer, AnExportedSaveComesBackInAnotherStoreWithWhatItReplacedBackedUp) {
  {
    auto db = Open(home_);
    db->Obscured().SetInt("Coin", 625);
    db->Plain().SetString("IABTCF_PurposeConsents", "11");
    ASSERT_TRUE(db->Obscured().Save());
    ASSERT_TRUE(db->Plain().Save());
    ASSERT_TRUE(db->ExportTo(file_));
    db->Obscured().SetInt("Coin", 1);  // later play is not in the file
    ASSERT_TRUE(db->Obscured().Save());
  }
  // The second store lies in a subfolder that the fixture names but does not create.
  storetest::fs::create_directories(dir_.File("other"));
  auto db = Open(other_);
  // Gives the second store progress of its own, so that the import has something to replace and
  // back up.
  db->Obscured().SetInt("Coin", 40);
  ASSERT_TRUE(db->Obscured().Save());
  ASSERT_TRUE(db->ImportFrom(file_));
  EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 625);
  EXPECT_EQ(db->Plain().GetString("IABTCF_PurposeConsents", ""), "11");
  ASSERT_FALSE(db->Backups().empty());
  // Closing and opening again proves that the 625 is in the file and not just in the open store's
  // memory.
  db.reset();
  EXPECT_EQ(Open(other_)->Obscured().GetInt("Coin", -1), 625);
  // The copy is a database of its own: no log left beside it.
  EXPECT_FALSE(storetest::fs::exists(file_ + "-journal"));
  EXPECT_FALSE(storetest::fs::exists(file_ + "-wal"));
}

struct NotASave {
  const char* name;
  // Null means that the test builds the file with SQLite itself.
  const char* bytes;
};

const NotASave kNotASave[] = {
    {"Words", "a note about the cat, not a save"},
    {"Empty", ""},
    {"OtherDatabase", nullptr},  // a SQLite file of some other program
};

// Takes the parameter through WithParamInterface because SaveTransfer already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class SaveTransferRefuses : public SaveTransfer, public testing::WithParamInterface<NotASave> {};

TEST_P(SaveTransferRefuses, AFileThatIsNotASaveChangesNothing) {
  auto db = Open(home_);
  db->Obscured().SetInt("Coin", 625);
  ASSERT_TRUE(db->Obscured().Save());
  if (GetParam().bytes) {
    Write(file_, GetParam().bytes);
  } else {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // The table makes this a real database on disk. SQLite writes no header for a database that is
    // just opened and closed, so without it the case would not test a foreign database.
    sqlite3_exec(other, "CREATE TABLE recipes (name TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  }
  std::string why;
  EXPECT_FALSE(db->ImportFrom(file_, &why));
  EXPECT_FALSE(why.empty());
  // Read from the store that is still open: the refused import must not have touched its values
  // either.
  EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 625);
  EXPECT_TRUE(log_.Has(LogLevel::Error, "is not a save of this game"));
}

// The names become part of the test names, so they must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, SaveTransferRefuses, testing::ValuesIn(kNotASave),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTransfer, AFileLeftToBeBroughtInIsTakenAtTheNextOpenAndRemoved) {
  storetest::fs::create_directories(dir_.File("other"));
  {
    auto db = Open(home_);
    db->Obscured().SetInt("Coin", 625);
    ASSERT_TRUE(db->Obscured().Save());
    // Exports straight to the path where the other store looks for a file to bring in. That store
    // has not been opened yet, so its folder has to exist by now.
    ASSERT_TRUE(db->ExportTo(engine::PrefDatabase::StagedImportPath(other_)));
  }
  auto db = Open(other_);
  EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 625);
  EXPECT_EQ(db->Notice(), "The save from the chosen file is loaded.");
  // A file left in place would be brought in again at the following open, over whatever had been
  // played since.
  EXPECT_FALSE(storetest::fs::exists(engine::PrefDatabase::StagedImportPath(other_)));
}

TEST_F(SaveTransfer, ALeftFileThatIsNotASaveIsRemovedAndTheProgressStays) {
  {
    auto db = Open(home_);
    db->Obscured().SetInt("Coin", 625);
    ASSERT_TRUE(db->Obscured().Save());
  }
  // Begins with the words of an SQLite header, so a look at the first characters is not enough to
  // refuse it. It is written while the store is closed, because the file is taken at open.
  Write(engine::PrefDatabase::StagedImportPath(home_), "SQLite format 3 and then nonsense");
  auto db = Open(home_);
  EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 625);
  EXPECT_EQ(db->Notice(), "The chosen file is not a save of this game, so nothing was changed.");
  // Removed after a refusal too, so the same notice does not come back at each start.
  EXPECT_FALSE(storetest::fs::exists(engine::PrefDatabase::StagedImportPath(home_)));
}

TEST_F(SaveTransfer, AStoreInMemoryHasNothingToExport) {
  auto db = Open("");
  EXPECT_FALSE(db->ExportTo(file_));
  // A failed export must not leave a file behind that could pass for a kept save.
  EXPECT_FALSE(storetest::fs::exists(file_));
}

}  // namespace
