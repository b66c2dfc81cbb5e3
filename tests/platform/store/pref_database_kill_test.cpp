// A process killed between or during Saves loses nothing it saved and leaves a sound file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "platform/store/pref_database.h"
#include "store_test_util.h"

namespace {

std::unique_ptr<engine::PrefDatabase> OpenAt(const std::string& path) {
  engine::PrefDatabaseSettings s;
  s.path = path;
  return engine::PrefDatabase::Open(s);
}

// Built by appending: GCC 12 at -O2 warns falsely (-Wrestrict) on "text" + std::to_string(i).
std::string Numbered(const char* prefix, int i) {
  std::string s = prefix;
  s += std::to_string(i);
  return s;
}

std::string IntegrityOf(const std::string& path) {
  storetest::RawDb raw(path);
  return raw.Text("PRAGMA integrity_check");
}

void ExpectKilled(pid_t pid) {
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(PrefDatabaseKill, KillAfterSomeSavesKeepsEachOfThem) {
  storetest::TempDir dir;
  storetest::LogCapture log;
  const std::string path = dir.File("store.sqlite");
  const pid_t pid = fork();
  ASSERT_NE(pid, -1);
  if (pid == 0) {
    auto db = OpenAt(path);
    if (!db->Persistent()) _exit(3);
    for (int i = 0; i < 10; ++i) {
      db->Obscured().SetInt("Step", i);
      db->Obscured().SetString(Numbered("Note", i), Numbered("n", i));
      db->Plain().SetInt("PlainStep", i);
      if (!db->Obscured().Save() || !db->Plain().Save()) _exit(4);
    }
    db->Obscured().SetInt("Step", 100);
    db->Obscured().SetString("Unsaved", "x");
    raise(SIGKILL);
    _exit(5);
  }
  ExpectKilled(pid);
  // The child never closed the database: its write-ahead log is still there.
  EXPECT_TRUE(storetest::fs::exists(path + "-wal"));

  auto db = OpenAt(path);
  ASSERT_TRUE(db->Persistent());
  EXPECT_TRUE(db->MovedAsideTo().empty());
  EXPECT_EQ(db->Obscured().GetInt("Step", -1), 9);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(db->Obscured().GetString(Numbered("Note", i), ""), Numbered("n", i));
  }
  EXPECT_EQ(db->Plain().GetInt("PlainStep", -1), 9);
  EXPECT_FALSE(db->Obscured().HasKey("Unsaved"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  db.reset();
  EXPECT_EQ(IntegrityOf(path), "ok");
}

// Runs `save(db, i)` for i = 0, 1, ... in a child that reports each finished save, and kills it
// at an arbitrary moment after `reports` reports, often inside a Save. Returns the last save
// the child reported.
int KillDuringSaves(const std::string& path, int reports,
                    const std::function<bool(engine::PrefDatabase&, int)>& save) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  EXPECT_NE(pid, -1);
  if (pid == 0) {
    close(fds[0]);
    auto db = OpenAt(path);
    if (!db->Persistent()) _exit(3);
    for (int i = 0; i < 100000; ++i) {
      if (!save(*db, i)) _exit(4);
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(5);
    }
    _exit(6);
  }
  close(fds[1]);
  int last = -1, got = 0, step;
  while (got < reports && read(fds[0], &step, sizeof step) == sizeof step) last = step, ++got;
  kill(pid, SIGKILL);
  ExpectKilled(pid);
  while (read(fds[0], &step, sizeof step) == sizeof step) last = step;
  close(fds[0]);
  return last;
}

// The parent kills the child at an arbitrary moment of a save loop, often inside a Save. The
// file must then hold exactly the state of one completed Save, at least the last one reported.
TEST(PrefDatabaseKill, KillDuringSavesLeavesTheLastCompletedSave) {
  constexpr int kNotes = 20;
  constexpr int kReportsBeforeKill = 40;
  storetest::TempDir dir;
  storetest::LogCapture log;
  const std::string path = dir.File("store.sqlite");
  const int last = KillDuringSaves(path, kReportsBeforeKill, [](engine::PrefDatabase& db, int i) {
    db.Obscured().SetInt("Step", i);
    db.Obscured().SetString(Numbered("Note", i % kNotes), std::to_string(i));
    return db.Obscured().Save();
  });
  ASSERT_GE(last, kReportsBeforeKill - 1);

  auto db = OpenAt(path);
  ASSERT_TRUE(db->Persistent());
  EXPECT_TRUE(db->MovedAsideTo().empty());
  const int saved = db->Obscured().GetInt("Step", -1);
  // The Save after the last report may have committed before the kill landed.
  EXPECT_TRUE(saved == last || saved == last + 1) << "saved " << saved << ", last reported " << last;
  for (int n = 0; n < kNotes; ++n) {
    // Save number s wrote note s % kNotes, so each note holds the last s <= saved with that rest.
    const int expected = saved - ((saved - n) % kNotes + kNotes) % kNotes;
    EXPECT_EQ(db->Obscured().GetString(Numbered("Note", n), "absent"),
              expected >= 0 ? std::to_string(expected) : "absent")
        << "note " << n;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  db.reset();
  EXPECT_EQ(IntegrityOf(path), "ok");
}

// Each step is one action of three saves in a transaction: a kill anywhere, often in the middle
// of the commit, leaves the three values of one action, never a mix of two.
TEST(PrefDatabaseKill, KillDuringTransactionsKeepsEachActionWhole) {
  constexpr int kReportsBeforeKill = 40;
  storetest::TempDir dir;
  storetest::LogCapture log;
  const std::string path = dir.File("store.sqlite");
  const char* const keys[] = {"Food_Pizza", "Exp", "Coin"};
  const int last = KillDuringSaves(path, kReportsBeforeKill, [&](engine::PrefDatabase& db, int i) {
    db.Obscured().BeginTransaction();
    for (const char* k : keys) {
      db.Obscured().SetInt(k, i);
      db.Obscured().Save();
    }
    return db.Obscured().EndTransaction();
  });
  ASSERT_GE(last, kReportsBeforeKill - 1);

  auto db = OpenAt(path);
  ASSERT_TRUE(db->Persistent());
  const int saved = db->Obscured().GetInt("Coin", -1);
  EXPECT_TRUE(saved == last || saved == last + 1) << "saved " << saved << ", last reported " << last;
  for (const char* k : keys) EXPECT_EQ(db->Obscured().GetInt(k, -1), saved) << k;
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// Every save of this loop wipes first, so each one takes a backup: a kill in the middle of a
// backup must leave no half-made backup among them, and no save lost.
TEST(PrefDatabaseKill, KillDuringBackupsLosesNoSaveAndLeavesOnlySoundBackups) {
  constexpr int kReportsBeforeKill = 15;
  storetest::TempDir dir;
  storetest::LogCapture log;
  const std::string path = dir.File("store.sqlite");
  const int last = KillDuringSaves(path, kReportsBeforeKill, [](engine::PrefDatabase& db, int i) {
    db.Obscured().DeleteAll();
    db.Obscured().SetInt("Step", i);
    return db.Obscured().Save();
  });
  ASSERT_GE(last, kReportsBeforeKill - 1);

  const auto backups = engine::ListBackups(path);
  EXPECT_GE(backups.size(), 1u);
  EXPECT_LE(backups.size(), 5u);
  for (const auto& b : backups) {
    std::string why;
    EXPECT_TRUE(engine::BackupIsSound(b.path, why)) << b.path << ": " << why;
  }
  auto db = OpenAt(path);
  ASSERT_TRUE(db->Persistent());
  EXPECT_TRUE(db->MovedAsideTo().empty());
  const int saved = db->Obscured().GetInt("Step", -1);
  EXPECT_TRUE(saved == last || saved == last + 1) << "saved " << saved << ", last reported " << last;
  db.reset();
  EXPECT_EQ(IntegrityOf(path), "ok");
}

}  // namespace
