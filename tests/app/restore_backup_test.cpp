// `--restore-backup`: the option, the list, and bringing a backup back.
#include "app/restore_backup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/base/log.h"
#include "platform/store/pref_database.h"

namespace {

namespace fs = std::filesystem;

// Puts a program name ahead of the given words, because ParseOptions receives an argc/argv pair as
// main would. For {"--restore-backup", "2"} the count passed on is 3. The error text is dropped; a
// refusal shows only as an empty optional.
std::optional<app::Options> Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "purrloft");
  std::string error;
  return app::ParseOptions(int(args.size()), const_cast<char**>(args.data()), error);
}

TEST(RestoreBackupOption, TakesAnOptionalNumber) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
    int number;
  };
  // The number may be left out, so a following "--store" has to stay an option of its own instead
  // of being read as the number. Left out, the number is 0, yet a written 0 is refused just as
  // "two" is.
  const Case cases[] = {
      {{"--restore-backup"}, true, 0},
      {{"--restore-backup", "--store", "s.sqlite"}, true, 0},
      {{"--restore-backup", "2", "--store", "s.sqlite"}, true, 2},
      {{"--restore-backup", "0"}, false, 0},
      {{"--restore-backup", "two"}, false, 0},
  };
  for (const Case& c : cases) {
    const auto o = Parse(c.args);
    ASSERT_EQ(bool(o), c.ok) << c.args.size();
    if (o) {
      EXPECT_TRUE(o->restoreBackup);
      EXPECT_EQ(o->backupNumber, c.number);
    }
  }
}

class RestoreBackupCommand : public testing::Test {
 protected:
  RestoreBackupCommand() {
    char pattern[] = "/tmp/purr-restore-XXXXXX";
    dir_ = mkdtemp(pattern) ? pattern : "";
    options_.storePath = dir_ + "/store.sqlite";
    options_.restoreBackup = true;
  }
  ~RestoreBackupCommand() override {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  int Run(int number) {
    options_.backupNumber = number;
    // Both streams are emptied so that each expectation sees the text of the latest run only.
    out_.str("");
    err_.str("");
    return app::RestoreBackupCommand(options_, out_, err_);
  }

  engine::ScopedLog log_;  // the tests open databases outside the command, which logs on its own
  std::string dir_;
  app::Options options_;
  std::ostringstream out_, err_;
};

TEST_F(RestoreBackupCommand, ListsTheBackupsAndBringsOneBack) {
  EXPECT_EQ(Run(0), 0);
  EXPECT_NE(out_.str().find("No backups"), std::string::npos) << out_.str();
  {
    auto db = engine::PrefDatabase::Open({.path = options_.storePath});
    db->Obscured().SetInt("Coin", 1234);
    ASSERT_TRUE(db->Obscured().Save());
    // Emptying a store that already holds 1234 is what makes the final check meaningful: the value
    // can then only come from the backup. The closing brace drops the database before the command
    // opens the same path.
    db->Obscured().DeleteAll();  // the first-run wipe, say
    ASSERT_TRUE(db->Obscured().Save());
  }
  EXPECT_EQ(Run(0), 0);
  EXPECT_NE(out_.str().find("  1  "), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find(options_.storePath + ".backup-"), std::string::npos) << out_.str();

  EXPECT_EQ(Run(9), 2);
  EXPECT_NE(err_.str().find("no backup number 9"), std::string::npos) << err_.str();
  EXPECT_EQ(Run(1), 0) << err_.str();
  EXPECT_NE(out_.str().find("Brought back"), std::string::npos);
  // The default of -1 tells a missing key apart from a restored one.
  EXPECT_EQ(engine::PrefDatabase::Open({.path = options_.storePath})->Obscured().GetInt("Coin", -1), 1234);
}

}  // namespace
