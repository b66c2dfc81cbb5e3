// The behaviour every preference store shares, run against the memory store and both stores
// of the database (with a save and reopen in between for the database ones).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <variant>

#include "platform/store/memory_pref_store.h"
#include "platform/store/pref_database.h"
#include "store_test_util.h"

namespace {

using engine::PrefStore;
using engine::PrefValue;

// The test parameter: it picks which store a run of the contract uses.
enum class Kind { Memory, Obscured, Plain };

// Gives the suffix of each test's name, so the results must be distinct and made of letters,
// digits or underscores.
std::string KindName(const testing::TestParamInfo<Kind>& info) {
  switch (info.param) {
    case Kind::Memory: return "Memory";
    case Kind::Obscured: return "Obscured";
    case Kind::Plain: return "Plain";
  }
  // Reached only for a value outside the enumerators; it keeps every path returning a string.
  return "?";
}

// Test bodies go through Store() and the helpers and don't ask which store they run on. The
// differences between memory and database are confined to this class.
class PrefStoreContract : public testing::TestWithParam<Kind> {
 protected:
  void SetUp() override { Reopen(); }

  // Fetch the store anew for each use: Reopen() destroys the database, so a reference kept across
  // it would dangle.
  PrefStore& Store() {
    if (GetParam() == Kind::Memory) return memory_;
    return GetParam() == Kind::Obscured ? db_->Obscured() : db_->Plain();
  }

  // Saves, closes and opens the file again; the memory store just stays as it is.
  void SaveAndReopen() {
    // A failed assertion leaves only this helper, so the file isn't reopened, but the calling test
    // goes on.
    ASSERT_TRUE(Store().Save());
    Reopen();
  }

  void Reopen() {
    if (GetParam() == Kind::Memory) return;
    // The old database must be closed before the file is opened again. Assigning straight to db_
    // would open the new one first and have both open for a moment.
    db_.reset();
    engine::PrefDatabaseSettings settings;
    settings.path = dir_.File("store.sqlite");
    db_ = engine::PrefDatabase::Open(settings);
    ASSERT_TRUE(db_->Persistent());
  }

  // std::get_if gives null for the types the variant does not hold, so exactly one setter runs.
  void Put(std::string_view key, const PrefValue& v) {
    if (const int* i = std::get_if<int>(&v)) Store().SetInt(key, *i);
    if (const float* f = std::get_if<float>(&v)) Store().SetFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&v)) Store().SetString(key, *s);
  }

  // Reads the key as the value's own type, with a default it cannot equal.
  void ExpectHolds(std::string_view key, const PrefValue& v) {
    SCOPED_TRACE(std::string(key));
    EXPECT_TRUE(Store().HasKey(key));
    if (const int* i = std::get_if<int>(&v)) {
      // Flipping the lowest bit gives a default that differs from any int and can't overflow: 0
      // becomes 1, -1 becomes -2, and the largest int becomes one less, where adding 1 would
      // overflow.
      EXPECT_EQ(Store().GetInt(key, *i ^ 1), *i);
    }
    if (const float* f = std::get_if<float>(&v)) {
      // Bit equality, so NaN and the sign of zero count.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(Store().GetFloat(key, 12345.0f)), std::bit_cast<std::uint32_t>(*f));
    }
    if (const std::string* s = std::get_if<std::string>(&v)) {
      EXPECT_EQ(Store().GetString(key, "<default>"), *s);
    }
  }

  // Members are destroyed in reverse order, so the database closes while the log still exists and
  // before its folder is removed.
  storetest::TempDir dir_;
  storetest::LogCapture log_;
  engine::MemoryPrefStore memory_;
  std::unique_ptr<engine::PrefDatabase> db_;
};

// Edge values for each type. The string with a NUL passes its length, 3, because the constructor
// without one would stop at "a". The empty string is used both as a value and as a key.
const std::vector<std::pair<std::string, PrefValue>> kValues = {
    {"int.zero", 0},
    {"int.negative", -1},
    {"int.min", std::numeric_limits<int>::min()},
    {"int.max", std::numeric_limits<int>::max()},
    {"float.exp", 2.5f},
    {"float.fraction", 0.1f},
    {"float.negzero", -0.0f},
    {"float.tiny", std::numeric_limits<float>::denorm_min()},
    {"float.huge", -std::numeric_limits<float>::max()},
    {"float.inf", std::numeric_limits<float>::infinity()},
    {"float.nan", std::numeric_limits<float>::quiet_NaN()},
    {"string.empty", std::string()},
    {"string.ticks", std::string("639016704000000000")},
    {"string.utf8", std::string("M\xc3\xa8o con \xf0\x9f\x90\xb1")},
    {"string.nul", std::string("a\0b", 3)},
    {"string.long", std::string(100000, 'x')},
    {"", std::string("empty key")},
    {"com.purrloft.petFashion", std::string(R"({"skin":"Hat/Red","using":[1,2]})")},
};

TEST_P(PrefStoreContract, EveryTypeRoundTrips) {
  // Everything is written before anything is read, so two keys that collided would show up as a
  // wrong value.
  for (const auto& [key, v] : kValues) Put(key, v);
  for (const auto& [key, v] : kValues) ExpectHolds(key, v);
  SaveAndReopen();
  for (const auto& [key, v] : kValues) ExpectHolds(key, v);
  // Values such as NaN, the empty key or an embedded NUL must pass without even a warning.
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0);
}

TEST_P(PrefStoreContract, AbsentKeyGivesTheDefault) {
  EXPECT_FALSE(Store().HasKey("Coin"));
  // The defaults are nonzero and nonempty, so a store that returned a zero value of its own would
  // fail.
  EXPECT_EQ(Store().GetInt("Coin", 450), 450);
  EXPECT_EQ(Store().GetFloat("Exp", 1.5f), 1.5f);
  EXPECT_EQ(Store().GetString("Fashion", "none"), "none");
}

TEST_P(PrefStoreContract, ReadingAsAnotherTypeGivesTheDefault) {
  Store().SetInt("i", 7);
  Store().SetFloat("f", 7.0f);
  Store().SetString("s", "7");
  // The first pass reads values not yet saved, the second reads them back from a fresh open, so
  // the type must be stored along with the value. The save that ends the second pass has no new
  // writes.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "before save" : "after reopen");
    EXPECT_EQ(Store().GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Store().GetString("i", "d"), "d");
    EXPECT_EQ(Store().GetInt("f", -1), -1);
    EXPECT_EQ(Store().GetString("f", "d"), "d");
    EXPECT_EQ(Store().GetInt("s", -1), -1);
    EXPECT_EQ(Store().GetFloat("s", -1.0f), -1.0f);
    // A mismatched read doesn't remove the entry or make it count as absent.
    for (const char* k : {"i", "f", "s"}) EXPECT_TRUE(Store().HasKey(k)) << k;
    SaveAndReopen();
  }
}

TEST_P(PrefStoreContract, WritingAnotherTypeReplacesTheValue) {
  Store().SetInt("k", 5);
  // One key holds one value of one type: the int must not linger beside the string, neither in
  // memory nor in the file.
  Store().SetString("k", "five");
  EXPECT_EQ(Store().GetInt("k", -1), -1);
  SaveAndReopen();
  EXPECT_EQ(Store().GetInt("k", -1), -1);
  EXPECT_EQ(Store().GetString("k", ""), "five");
}

TEST_P(PrefStoreContract, DeletesShowInReadsAtOnce) {
  Store().SetInt("a", 1);
  Store().SetInt("b", 2);
  Store().DeleteKey("a");
  EXPECT_FALSE(Store().HasKey("a"));
  // Deleting one key leaves the other readable, which also makes sure there is still something for
  // DeleteAll() to remove.
  EXPECT_EQ(Store().GetInt("b", 0), 2);
  Store().DeleteAll();
  EXPECT_FALSE(Store().HasKey("b"));
  // Written after the wipe but saved together with it, so the save has to apply the wipe first or
  // this value would be lost.
  Store().SetInt("c", 3);
  SaveAndReopen();
  EXPECT_FALSE(Store().HasKey("a"));
  EXPECT_FALSE(Store().HasKey("b"));
  EXPECT_EQ(Store().GetInt("c", 0), 3);
}

// Runs each contract test three times, once for each store.
INSTANTIATE_TEST_SUITE_P(AllStores, PrefStoreContract, testing::Values(Kind::Memory, Kind::Obscured, Kind::Plain),
                         KindName);

TEST(MemoryPrefStore, CountsSaves) {
  engine::MemoryPrefStore store;
  store.SetInt("Coin", 1);
  EXPECT_EQ(store.SaveCount(), 0);
  EXPECT_TRUE(store.Save());
  // There is nothing new to write here, yet the count goes up: it counts calls, not changes.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.SaveCount(), 2);
  EXPECT_EQ(store.GetInt("Coin", 0), 1);
}

}  // namespace
