// A damaged file is moved aside intact and a fresh store starts; a file that cannot be opened
// at all is left alone and the game runs on an in-memory store.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>

#include "platform/store/move_aside.h"
#include "platform/store/pref_database.h"
#include "store_test_util.h"

namespace {

using engine::LogLevel;
using storetest::RawDb;

// The timeout is a parameter so that the locked case can pass 0 and fail at once instead of
// waiting for the lock.
std::unique_ptr<engine::PrefDatabase> OpenAt(const std::string& path, int busyTimeoutMs = 2000) {
  engine::PrefDatabaseSettings s;
  s.path = path;
  s.busyTimeoutMs = busyTimeoutMs;
  return engine::PrefDatabase::Open(s);
}

// Fills the file with enough rows to span several pages, which the page, index and truncation
// cases depend on. The database closes on return, before the caller edits the bytes. A failed
// ASSERT ends only this helper, not the test that called it.
void SaveManyValues(const std::string& path) {
  auto db = OpenAt(path);
  for (int i = 0; i < 300; ++i) db->Obscured().SetString("Key" + std::to_string(i), std::string(40, 'v'));
  ASSERT_TRUE(db->Obscured().Save());
}

// One way to spoil a store. After make runs, the path must hold a file that is not empty and has
// no -wal beside it, as the test checks before opening.
struct Damage {
  const char* name;
  std::function<void(const std::string& path)> make;
};

const std::vector<Damage> kDamage = {
    {"garbage bytes",
     [](const std::string& p) {
       std::vector<std::uint8_t> bytes(5000);
       // A fixed pattern keeps the case repeatable. It starts 11, 48, 85, which is not how an
       // SQLite file begins.
       for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 37 + 11);
       storetest::WriteBytes(p, bytes);
     }},
    {"short text", [](const std::string& p) { storetest::WriteBytes(p, {'h', 'e', 'l', 'l', 'o'}); }},
    {"another program's database",
     [](const std::string& p) { RawDb(p).Exec("CREATE TABLE settings(a, b); INSERT INTO settings VALUES (1, 2)"); }},
    {"newer schema version",
     [](const std::string& p) {
       // Creates a proper store and closes it, so that the version number set next is the only
       // thing wrong with it.
       OpenAt(p).reset();
       RawDb(p).Exec("PRAGMA user_version = 2");
     }},
    {"our header but other columns",
     [](const std::string& p) {
       // The header values are set so that the columns must give the file away: obscured_prefs has
       // "data" where the store's own table has "value".
       RawDb(p).Exec("PRAGMA application_id = 1349874290; PRAGMA user_version = 1;"
                     "CREATE TABLE obscured_prefs(key TEXT PRIMARY KEY, data BLOB);"
                     "CREATE TABLE plain_prefs(key TEXT PRIMARY KEY, type TEXT, value)");
     }},
    {"damaged page",
     [](const std::string& p) {
       SaveManyValues(p);
       std::vector<std::uint8_t> bytes = storetest::ReadBytes(p);
       ASSERT_GT(bytes.size(), 3u * 4096);
       // Pages count from 1, so bytes 4096 to 8191 are page 2. Page 1 with the file header stays
       // whole, and the file still looks like a database at first sight.
       for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = std::uint8_t(i * 7);
       storetest::WriteBytes(p, bytes);
     }},
    {"index out of step with its table",  // sound pages, so only the integrity check sees it
     [](const std::string& p) {
       SaveManyValues(p);
       // SQLite makes this index itself for the table's text primary key. The schema tells which
       // page it starts on.
       const int root = std::stoi(RawDb(p).Text(
           "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_obscured_prefs_1'"));
       std::vector<std::uint8_t> bytes = storetest::ReadBytes(p);
       // Page numbers start at 1: root page 3, for example, covers bytes 8192 up to 12288.
       const std::size_t begin = std::size_t(root - 1) * 4096, end = begin + 4096;
       ASSERT_LE(end, bytes.size());
       for (std::size_t i = begin; i + 4 <= end; ++i) {
         // Turns "Key1..." into "Kez1..." in the index page alone. The length stays the same, so
         // the page still parses, but its entries no longer match the table rows.
         if (bytes[i] == 'K' && bytes[i + 1] == 'e' && bytes[i + 2] == 'y' && bytes[i + 3] == '1') bytes[i + 2] = 'z';
       }
       storetest::WriteBytes(p, bytes);
     }},
    {"truncated",
     [](const std::string& p) {
       SaveManyValues(p);
       std::vector<std::uint8_t> bytes = storetest::ReadBytes(p);
       // The half that remains includes the header, while pages the database refers to are gone.
       bytes.resize(bytes.size() / 2);
       storetest::WriteBytes(p, bytes);
     }},
};

TEST(CorruptStore, DamagedFileIsMovedAsideIntactAndAFreshStoreStarts) {
  for (const Damage& damage : kDamage) {
    SCOPED_TRACE(damage.name);
    storetest::TempDir dir;
    storetest::LogCapture log;
    const std::string path = dir.File("store.sqlite");
    damage.make(path);
    // With no log left over, the main file holds everything, so comparing its bytes is enough to
    // show that nothing was lost.
    ASSERT_FALSE(storetest::fs::exists(path + "-wal"));
    const std::vector<std::uint8_t> original = storetest::ReadBytes(path);
    ASSERT_FALSE(original.empty());

    std::string moved;
    {
      auto db = OpenAt(path);
      moved = db->MovedAsideTo();
      ASSERT_FALSE(moved.empty());
      // Dots in the path are escaped to match literally. The match covers the whole name, as in
      // "store.sqlite.corrupt-20260101-120000", so a numbered suffix would fail here.
      EXPECT_TRUE(std::regex_match(moved, std::regex(std::regex_replace(path, std::regex("\\."), "\\.") +
                                                     "\\.corrupt-\\d{8}-\\d{6}")))
          << moved;
      EXPECT_TRUE(log.Has(LogLevel::Error, path + " is unreadable"));
      EXPECT_TRUE(log.Has(LogLevel::Error, "moved it to " + moved));
      EXPECT_EQ(storetest::ReadBytes(moved), original);
      ASSERT_TRUE(db->Persistent());
      // Some cases saved Key0 before the damage; the new store must start without it.
      EXPECT_FALSE(db->Obscured().HasKey("Key0"));
      db->Obscured().SetInt("Coin", 450);
      db->Plain().SetString("IABTCF_PurposeConsents", "1");
      ASSERT_TRUE(db->Obscured().Save());
      ASSERT_TRUE(db->Plain().Save());
    }
    // The first database is closed by now. Opening again shows that the replacement is a sound
    // file with its values on disk, and that it isn't moved aside in turn.
    auto db = OpenAt(path);
    EXPECT_TRUE(db->MovedAsideTo().empty());
    EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 450);
    EXPECT_EQ(db->Plain().GetString("IABTCF_PurposeConsents", ""), "1");
    EXPECT_EQ(storetest::ReadBytes(moved), original);
  }
}

TEST(CorruptStore, SideFilesMoveWithTheDamagedFile) {
  storetest::TempDir dir;
  storetest::LogCapture log;
  const std::string path = dir.File("store.sqlite");
  storetest::WriteBytes(path, {'n', 'o', 't', ' ', 'a', ' ', 'd', 'b'});
  storetest::WriteBytes(path + "-wal", {'w', 'a', 'l'});
  storetest::WriteBytes(path + "-shm", {'s', 'h', 'm'});
  auto db = OpenAt(path);
  const std::string moved = db->MovedAsideTo();
  ASSERT_FALSE(moved.empty());
  // The suffix follows the complete new name, which is where SQLite looks for the log of the moved
  // copy.
  EXPECT_EQ(storetest::ReadBytes(moved + "-wal"), (std::vector<std::uint8_t>{'w', 'a', 'l'}));
  // The -shm file is SQLite's index of the log, rebuilt on every open: it moves, but SQLite
  // may have rewritten it while looking at the log.
  EXPECT_TRUE(storetest::fs::exists(moved + "-shm"));
  EXPECT_TRUE(db->Persistent());
}

TEST(CorruptStore, MovingAsideNeverOverwritesAnEarlierCopy) {
  storetest::TempDir dir;
  storetest::LogCapture log;
  const std::string path = dir.File("store.sqlite");
  const std::string stamp = "20260101-120000";
  const std::string taken = path + ".corrupt-" + stamp;
  storetest::WriteBytes(taken, {'o', 'l', 'd'});
  storetest::WriteBytes(taken + "-1-wal", {'o', 'l', 'd'});  // a side name taken blocks "-1" too
  storetest::WriteBytes(path, {'n', 'e', 'w'});
  storetest::WriteBytes(path + "-wal", {'w'});

  // Passing the stamp makes the clash certain: the bare name is taken, "-1" is blocked by its
  // -wal, and so "-2" is the first free name for the whole set.
  const std::optional<std::string> moved = engine::MoveAsideCorrupt(path, stamp);
  ASSERT_TRUE(moved);
  EXPECT_EQ(*moved, taken + "-2");
  EXPECT_EQ(storetest::ReadBytes(taken), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(storetest::ReadBytes(taken + "-1-wal"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(storetest::ReadBytes(*moved), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
  EXPECT_EQ(storetest::ReadBytes(*moved + "-wal"), (std::vector<std::uint8_t>{'w'}));
  EXPECT_FALSE(storetest::fs::exists(path));
  EXPECT_FALSE(storetest::fs::exists(path + "-wal"));
}

struct Unopenable {
  const char* name;
  std::function<std::string(const storetest::TempDir&)> make;  // returns the store path
};

TEST(CorruptStore, UnopenableFileFallsBackToMemoryAndIsLeftAlone) {
  const std::vector<Unopenable> cases = {
      {"missing directory", [](const storetest::TempDir& d) { return d.File("no/such/dir/store.sqlite"); }},
      {"parent is a file",
       [](const storetest::TempDir& d) {
         storetest::WriteBytes(d.File("file"), {'x'});
         return d.File("file/store.sqlite");
       }},
      {"path is a directory",
       [](const storetest::TempDir& d) {
         storetest::fs::create_directory(d.File("store.sqlite"));
         return d.File("store.sqlite");
       }},
      {"locked by another process",
       [](const storetest::TempDir& d) {
         const std::string p = d.File("store.sqlite");
         // Leaves a valid, closed store behind, so the lock taken later is the only obstacle to
         // opening it.
         OpenAt(p).reset();
         return p;
       }},
  };
  for (const Unopenable& c : cases) {
    SCOPED_TRACE(c.name);
    storetest::TempDir dir;
    storetest::LogCapture log;
    const std::string path = c.make(dir);
    // Declared outside the if so that the lock lasts through every check of this round. It is
    // released before the temporary directory goes, since dir was declared earlier.
    std::unique_ptr<RawDb> locker;
    // The case is picked by its name, so renaming it in the table means renaming it here, or no
    // lock is taken.
    if (std::string(c.name) == "locked by another process") {
      locker = std::make_unique<RawDb>(path);
      // A second connection plays the other process. The journal mode has to leave WAL first,
      // because there even an exclusive transaction lets others read.
      ASSERT_TRUE(locker->Exec("PRAGMA journal_mode = DELETE; PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE"));
    }

    auto db = OpenAt(path, /*busyTimeoutMs=*/0);
    EXPECT_FALSE(db->Persistent());
    EXPECT_TRUE(db->MovedAsideTo().empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "in-memory store"));
    db->Obscured().SetInt("Coin", 450);
    EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 450);
    // Save must report failure since nothing reaches the disk, yet the value set above stays
    // readable.
    EXPECT_FALSE(db->Obscured().Save());
    EXPECT_TRUE(log.Has(LogLevel::Error, "in memory only"));
    EXPECT_EQ(db->Obscured().GetInt("Coin", -1), 450);  // still readable for the rest of the run

    for (const auto& entry : storetest::fs::directory_iterator(dir.Path())) {
      EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
  }
}

}  // namespace
