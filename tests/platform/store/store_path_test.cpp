/*
 * Checks how the save file's path is worked out from the data and home folders, and that asking
 * for the default path also creates its folder. The rules are tested by passing both values in
 * directly, which leaves the environment alone. The default path reads the real environment, so
 * that test points it at a temporary folder for as long as a guard object lives.
 */
#include "platform/store/store_path.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "store_test_util.h"

namespace {

TEST(StorePath, FollowsTheXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An absolute data folder wins. An empty or relative one falls back to the home folder, and if
  // that isn't absolute either the result is an empty path.
  const Case cases[] = {
      {"/data", "/home/ann", "/data/purrloft/store.sqlite"},
      {"", "/home/ann", "/home/ann/.local/share/purrloft/store.sqlite"},
      {"relative/dir", "/home/ann", "/home/ann/.local/share/purrloft/store.sqlite"},
      {"", "", ""},
      {"", "relative", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::StorePathFor(c.xdg, c.home), c.expected) << "xdg=" << c.xdg << " home=" << c.home;
  }
}

// Sets an environment variable for its own lifetime. The name is kept as a pointer, so it must
// outlive the object, as a literal does.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied into a string before setenv, which may invalidate the pointer getenv returned. No
    // value means the variable was unset, which is not the same as empty.
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // A variable that didn't exist before is removed again, not left behind as an empty one.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StorePath, DefaultPathCreatesItsDirectory) {
  storetest::TempDir dir;
  // Declared after dir, so the variable is restored before the folder it names is removed.
  ScopedEnv xdg("XDG_DATA_HOME", dir.File("share"));
  const std::string path = engine::DefaultStorePath();
  EXPECT_EQ(path, dir.File("share/purrloft/store.sqlite"));
  EXPECT_TRUE(storetest::fs::is_directory(dir.File("share/purrloft")));
}

}  // namespace
