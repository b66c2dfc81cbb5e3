// What the file shows to someone who opens it: obscured values are unreadable and any edit
// to them is caught; plain values are there in clear.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/store/pref_database.h"
#include "store_test_util.h"

namespace {

using engine::LogLevel;
using storetest::RawDb;

class ObscuredStore : public testing::Test {
 protected:
  // Called without an argument, this uses the default key of the settings. The check inside is an
  // EXPECT because ASSERT needs a function that returns void.
  std::unique_ptr<engine::PrefDatabase> Open(const std::string& obscureKey = engine::PrefDatabaseSettings{}.obscureKey) {
    engine::PrefDatabaseSettings s;
    s.path = path_;
    s.obscureKey = obscureKey;
    auto db = engine::PrefDatabase::Open(s);
    EXPECT_TRUE(db->Persistent());
    return db;
  }

  // Coin is the value the tests tamper with; Gem and Name are neighbours that must survive. The
  // database closes on return, so raw access afterwards finds the saved rows.
  void SaveGameValues() {
    auto db = Open();
    db->Obscured().SetInt("Coin", 450);
    db->Obscured().SetInt("Gem", 7);
    db->Obscured().SetString("Name", "Tom");
    ASSERT_TRUE(db->Obscured().Save());
  }

  storetest::TempDir dir_;
  storetest::LogCapture log_;
  // Built from dir_, so it must stay declared after it: members are initialised in order of
  // declaration.
  std::string path_ = dir_.File("store.sqlite");
};

// One way to tamper with the Coin row. apply receives the row's current bytes and must leave in
// them exactly what the row holds afterwards, because the test compares the file with them later.
struct Edit {
  const char* name;
  std::function<void(RawDb&, std::vector<std::uint8_t>&)> apply;
};

TEST_F(ObscuredStore, HandEditedValueReadsAsAbsentAndStaysInTheFile) {
  const std::vector<Edit> edits = {
      {"flipped value byte", [](RawDb& r, auto& b) { b[2] ^= 0x01; r.SetBlob("obscured_prefs", "Coin", b); }},
      {"flipped checksum byte", [](RawDb& r, auto& b) { b.back() ^= 0x80; r.SetBlob("obscured_prefs", "Coin", b); }},
      {"changed format byte", [](RawDb& r, auto& b) { b[0] = 2; r.SetBlob("obscured_prefs", "Coin", b); }},
      {"truncated", [](RawDb& r, auto& b) { b.resize(5); r.SetBlob("obscured_prefs", "Coin", b); }},
      {"emptied", [](RawDb& r, auto& b) { b.clear(); r.SetBlob("obscured_prefs", "Coin", b); }},
      {"copied from another key",
       [](RawDb& r, auto& b) {
         // This blob is intact and valid for Gem, so only its tie to the key name can give it
         // away.
         b = r.Bytes("SELECT value FROM obscured_prefs WHERE key = 'Gem'");
         r.SetBlob("obscured_prefs", "Coin", b);
       }},
      {"replaced by text",
       [](RawDb& r, auto& b) {
         // The SQL changes the row without touching b, so the bytes are read back for the later
         // comparison.
         r.Exec("UPDATE obscured_prefs SET value = '999999' WHERE key = 'Coin'");
         b = r.Bytes("SELECT value FROM obscured_prefs WHERE key = 'Coin'");
       }},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    // Each edit gets a new file and an empty log, so a warning found below can't come from an
    // earlier round.
    storetest::fs::remove(path_);
    log_.Log().Clear();
    SaveGameValues();
    std::vector<std::uint8_t> edited;
    {
      RawDb raw(path_);
      edited = raw.Bytes("SELECT value FROM obscured_prefs WHERE key = 'Coin'");
      edit.apply(raw, edited);
    }

    {
      auto db = Open();
      EXPECT_FALSE(db->Obscured().HasKey("Coin"));
      EXPECT_EQ(db->Obscured().GetInt("Coin", -1), -1);
      EXPECT_TRUE(log_.Has(LogLevel::Warning, "\"Coin\""));
      EXPECT_EQ(db->Obscured().GetInt("Gem", -1), 7);
      EXPECT_EQ(db->Obscured().GetString("Name", ""), "Tom");
      // Saving other values leaves the edited row as it was.
      db->Obscured().SetInt("Gem", 8);
      ASSERT_TRUE(db->Obscured().Save());
    }
    // Compares byte for byte: saving Gem must neither delete nor rewrite the row that could not be
    // read.
    EXPECT_EQ(RawDb(path_).Bytes("SELECT value FROM obscured_prefs WHERE key = 'Coin'"), edited);

    {
      auto db = Open();
      db->Obscured().SetInt("Coin", 5);
      ASSERT_TRUE(db->Obscured().Save());
    }
    // The open just before still met the edited row and may have warned about it. Clearing the log
    // here lets the last open show that setting Coin replaced the bad row for good.
    log_.Log().Clear();
    EXPECT_EQ(Open()->Obscured().GetInt("Coin", -1), 5);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
  }
}

TEST_F(ObscuredStore, ValuesFromAnotherObscuringKeyReadAsAbsent) {
  SaveGameValues();
  EXPECT_FALSE(Open("some other build's key")->Obscured().HasKey("Coin"));
  EXPECT_TRUE(log_.Has(LogLevel::Warning, "\"Gem\""));
  // Opening with the wrong key must not harm the rows: with the right key the old value is back.
  EXPECT_EQ(Open()->Obscured().GetInt("Coin", -1), 450);
}

TEST_F(ObscuredStore, PlainValuesAreClearAndObscuredOnesAreNot) {
  {
    auto db = Open();
    db->Obscured().SetString("com.purrloft.petFashion", "WhiskersTheCat");
    db->Obscured().SetInt("com.purrloft.petCoin", 123456);
    db->Plain().SetString("IABTCF_PurposeConsents", "1101010101");
    db->Plain().SetInt("IABTCF_gdprApplies", 1);
    db->Plain().SetFloat("Volume", 0.5f);
    ASSERT_TRUE(db->Obscured().Save());
    ASSERT_TRUE(db->Plain().Save());
  }
  RawDb raw(path_);
  EXPECT_EQ(raw.Text("SELECT value FROM plain_prefs WHERE key = 'IABTCF_PurposeConsents'"), "1101010101");
  // typeof shows that the number is stored as an integer and not as text that looks like one.
  EXPECT_EQ(raw.Text("SELECT type || ':' || typeof(value) || ':' || value FROM plain_prefs "
                     "WHERE key = 'IABTCF_gdprApplies'"),
            "int:integer:1");
  EXPECT_EQ(raw.Text("SELECT type || ':' || value FROM plain_prefs WHERE key = 'Volume'"), "float:0.5");

  const auto fashion = raw.Bytes("SELECT value FROM obscured_prefs WHERE key = 'com.purrloft.petFashion'");
  // An empty blob would pass the searches below without proving anything.
  ASSERT_FALSE(fashion.empty());
  EXPECT_FALSE(storetest::Contains(fashion, "WhiskersTheCat"));
  EXPECT_FALSE(storetest::Contains(fashion, "Whiskers"));
  const auto coin = raw.Bytes("SELECT value FROM obscured_prefs WHERE key = 'com.purrloft.petCoin'");
  EXPECT_FALSE(storetest::Contains(coin, "123456"));
  // 123456 is 0x0001E240, hence 40 e2 01 00 with the low byte first. The length is given because
  // the string contains a zero byte.
  EXPECT_FALSE(storetest::Contains(coin, std::string("\x40\xe2\x01\x00", 4)));  // 123456 little-endian
  // Searches the whole file, in case the clear text was left somewhere outside its row.
  EXPECT_FALSE(storetest::Contains(storetest::ReadBytes(path_), "WhiskersTheCat"));
}

// The consent service on a device writes its strings itself; rows in the plain table's
// form are read back, and rows whose type and value disagree are skipped with a warning.
TEST_F(ObscuredStore, PlainRowsWrittenOutsideTheGameAreRead) {
  // Creates the file and its tables, then closes it so that rows can be inserted from outside.
  Open().reset();
  {
    RawDb raw(path_);
    // Ratio holds the integer 2 in a float row, which is accepted and read as 2.0. Huge is 2^32,
    // too big for a 32-bit int; cutting it down would give 0, so it has to be refused instead.
    ASSERT_TRUE(raw.Exec("INSERT INTO plain_prefs VALUES ('IABTCF_VendorConsents', 'string', '0101'),"
                         "('IABTCF_CmpSdkID', 'int', 300), ('Ratio', 'float', 2),"
                         "('BadInt', 'int', 'abc'), ('Huge', 'int', 4294967296), ('BadType', 'bool', 1)"));
  }
  auto db = Open();
  EXPECT_EQ(db->Plain().GetString("IABTCF_VendorConsents", ""), "0101");
  EXPECT_EQ(db->Plain().GetInt("IABTCF_CmpSdkID", -1), 300);
  EXPECT_EQ(db->Plain().GetFloat("Ratio", -1.0f), 2.0f);
  for (const char* bad : {"BadInt", "Huge", "BadType"}) {
    EXPECT_FALSE(db->Plain().HasKey(bad)) << bad;
    EXPECT_TRUE(log_.Has(LogLevel::Warning, std::string("\"") + bad + "\"")) << bad;
  }
}

}  // namespace
