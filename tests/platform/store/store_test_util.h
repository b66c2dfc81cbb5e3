#pragma once
// Helpers for the store tests: a scratch directory, a captured log, raw file and SQL access.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace storetest {

namespace fs = std::filesystem;

// Owns a new, uniquely named folder and deletes it with everything inside.
class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and afterwards pattern
    // holds the real name. If it fails the path stays empty.
    std::string pattern = (fs::temp_directory_path() / "purr-store-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor. An empty
    // path means there is no folder to remove.
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }
  // Only builds the name; nothing is created.
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Makes a fresh log current for the test's lifetime.
class LogCapture {
 public:
  LogCapture() { engine::Log::SetCurrent(&log_); }
  // Leaves no current log instead of bringing back an earlier one, so hold one capture at a time.
  ~LogCapture() { engine::Log::SetCurrent(nullptr); }
  // The level must match exactly, while the text may stand anywhere in the message.
  bool Has(engine::LogLevel level, const std::string& part) const {
    return std::any_of(log_.Entries().begin(), log_.Entries().end(), [&](const engine::LogEntry& e) {
      return e.level == level && e.message.find(part) != std::string::npos;
    });
  }
  int Count(engine::LogLevel level) const {
    return int(std::count_if(log_.Entries().begin(), log_.Entries().end(),
                             [&](const engine::LogEntry& e) { return e.level == level; }));
  }
  engine::Log& Log() { return log_; }

 private:
  engine::Log log_;
};

// Stream buffer iterators skip no whitespace, so the bytes come out unchanged. A file that can't
// be opened gives an empty vector.
inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites the existing file in place instead of replacing it, so a connection that has it open
// sees the new bytes.
inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A raw connection for looking at or tampering with the file behind the store's back.
class RawDb {
 public:
  explicit RawDb(const std::string& path) { ok_ = sqlite3_open(path.c_str(), &db_) == SQLITE_OK; }
  // SQLite usually hands out a handle even when opening fails, so it is closed whatever ok_ says;
  // closing null does nothing.
  ~RawDb() { sqlite3_close(db_); }
  bool Ok() const { return ok_; }
  sqlite3* Get() { return db_; }

  // An SQL error is also reported as a test failure with the statement in it, so a caller that
  // ignores the result still fails.
  bool Exec(const std::string& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
    if (err) ADD_FAILURE() << sql << ": " << err;
    // Frees the text SQLite allocated, after it has been copied into the message; null is allowed.
    sqlite3_free(err);
    return rc == SQLITE_OK;
  }

  // The first column of the first row as bytes; empty when there is no row.
  std::vector<std::uint8_t> Bytes(const std::string& sql) {
    std::vector<std::uint8_t> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(st, 0));
      // Copied before the statement is finalized, which ends the life of SQLite's pointer. An
      // empty blob gives null with a size of 0, so the range is empty.
      out.assign(p, p + sqlite3_column_bytes(st, 0));
    }
    sqlite3_finalize(st);
    return out;
  }
  // Goes through the byte count, so an embedded NUL doesn't cut the text short.
  std::string Text(const std::string& sql) {
    const std::vector<std::uint8_t> b = Bytes(sql);
    return {b.begin(), b.end()};
  }
  bool SetBlob(const std::string& table, const std::string& key, const std::vector<std::uint8_t>& blob) {
    sqlite3_stmt* st = nullptr;
    // SQL parameters can stand for values but not for a table name, so the name is joined into the
    // text.
    const std::string sql = "UPDATE " + table + " SET value = ?1 WHERE key = ?2";
    bool ok = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_bind_blob(st, 1, blob.data(), int(blob.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    ok = ok && sqlite3_bind_text(st, 2, key.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK;
    // An UPDATE that matches no row also ends in SQLITE_DONE. The change count tells a replaced
    // value from a key that isn't there.
    ok = ok && sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(db_) == 1;
    sqlite3_finalize(st);
    return ok;
  }

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};

// Makes a file or folder refuse writes for its lifetime: by its mode bits, or, for root, whom
// mode bits do not stop, by the file system's immutable flag. Ok() is false (with Why()) where
// neither works, and the test should skip.
class ReadOnlyPath {
 public:
  explicit ReadOnlyPath(std::string path) : path_(std::move(path)) {
    struct stat st {};
    if (stat(path_.c_str(), &st) != 0) {
      why_ = "cannot look at " + path_;
      return;
    }
    // Keeps the permission bits and drops the file type, so Undo() can hand them back to chmod as
    // they were.
    mode_ = st.st_mode & 07777;
    if (geteuid() != 0) {
      // Clears the write bit for owner, group and others: 0644 becomes 0444.
      ok_ = chmod(path_.c_str(), mode_ & ~mode_t(0222)) == 0;
      if (!ok_) why_ = "chmod failed";
      return;
    }
    ok_ = SetImmutable(true);
    if (!ok_) why_ = "running as root, and this file system or container does not allow the immutable flag";
  }
  ~ReadOnlyPath() { Undo(); }
  bool Ok() const { return ok_; }
  const std::string& Why() const { return why_; }
  void Undo() {
    // Makes Undo() safe to repeat: after an early call the destructor finds ok_ false and does
    // nothing, and a path that was never changed isn't touched.
    if (!ok_) return;
    if (geteuid() != 0) chmod(path_.c_str(), mode_);
    else SetImmutable(false);
    ok_ = false;
  }

 private:
  bool SetImmutable(bool on) {
    // Read access is enough for the flag calls and also works for a folder. O_NONBLOCK keeps the
    // open from waiting on special files such as pipes.
    const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    // Reads the current flags first so that only the immutable bit changes; if that fails, nothing
    // is set.
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
  }

  std::string path_;
  mode_t mode_ = 0;
  bool ok_ = false;
  std::string why_;
};

// A small disk of its own for the test: a tmpfs of `kilobytes` mounted on a scratch folder in a
// mount namespace of this process alone, so nothing outside it sees the mount and it goes with
// the process. Ok() is false (with Why()) where the test may not mount (not root, a container
// that forbids it), and the test should skip.
class SmallDisk {
 public:
  explicit SmallDisk(int kilobytes) {
    if (unshare(CLONE_NEWNS) != 0) {
      why_ = "cannot make a mount namespace of its own (needs root)";
      return;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      why_ = "cannot keep its mounts private";
      return;
    }
    const std::string size = "size=" + std::to_string(kilobytes) + "k";
    ok_ = mount("tmpfs", dir_.Path().c_str(), "tmpfs", 0, size.c_str()) == 0;
    if (!ok_) why_ = "cannot mount a tmpfs";
  }
  ~SmallDisk() {
    if (ok_) umount2(dir_.Path().c_str(), MNT_DETACH);
  }
  bool Ok() const { return ok_; }
  const std::string& Why() const { return why_; }
  std::string File(const std::string& name) const { return dir_.File(name); }
  // Writes a filler file until the disk takes no more.
  void Fill() {
    std::ofstream out(File("filler"), std::ios::binary);
    const std::string block(4096, 'f');
    while (out.write(block.data(), std::streamsize(block.size())) && out.flush()) {
    }
  }
  void Free() { fs::remove(File("filler")); }

 private:
  TempDir dir_;
  bool ok_ = false;
  std::string why_;
};

// An empty needle is found in any nonempty hay, but not in an empty one.
inline bool Contains(const std::vector<std::uint8_t>& hay, const std::string& needle) {
  return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

}  // namespace storetest
