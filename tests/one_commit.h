#pragma once
// The kill test of one player action: the action is played once whole, then again from the same
// start with the process "killed" after 0, 1, 2, ... of the commits it makes, and what reached
// the disk must hold the action wholly or not at all.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/store/memory_pref_store.h"
#include "platform/store/pref_map.h"

namespace one_commit {

// What the disk held right before the action and right after it, and the commits in between.
struct Played {
  engine::PrefMap before;
  engine::PrefMap after;
  int commits = 0;
};

// Plays up to the action on a fresh game, tells `store` to die after `killAfter` commits right
// before the action, plays it, and returns store.Saved() around it.
using Play = std::function<Played(int killAfter)>;

// Starts the count of `store` at the action: call right before it.
inline void KillAt(engine::MemoryPrefStore& store, int killAfter, Played& p) {
  p.before = store.Saved();
  p.commits = store.Commits();
  store.KillAfterCommits(killAfter);
}

// Closes the count: call right after the action.
inline void Done(engine::MemoryPrefStore& store, Played& p) {
  p.after = store.Saved();
  p.commits = store.Commits() - p.commits;
}

using Values = std::map<std::string, std::optional<engine::PrefValue>>;

inline Values Only(const engine::PrefMap& m, const std::set<std::string>& keys) {
  Values v;
  for (const std::string& k : keys) {
    const engine::PrefValue* found = m.Find(k);
    v[k] = found ? std::optional<engine::PrefValue>(*found) : std::nullopt;
  }
  return v;
}

inline std::string Describe(const Values& v) {
  std::string out;
  for (const auto& [k, value] : v) {
    out += k + "=";
    if (!value) out += "absent";
    else std::visit([&](const auto& x) {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>) out += '"' + x + '"';
        else out += std::to_string(x);
      }, *value);
    out += " ";
  }
  return out;
}

// The action must change something on the disk, and any kill during it leaves it whole or absent.
inline void ExpectWholeOrAbsent(const Play& play) {
  const Played whole = play(INT_MAX);
  std::set<std::string> keys;
  for (const auto& [k, v] : whole.after.All())
    if (const engine::PrefValue* b = whole.before.Find(k); !b || *b != v) keys.insert(k);
  for (const auto& [k, v] : whole.before.All())
    if (!whole.after.Has(k)) keys.insert(k);
  ASSERT_FALSE(keys.empty()) << "the action saved nothing";
  const Values absent = Only(whole.before, keys), done = Only(whole.after, keys);
  for (int kill = 0; kill <= whole.commits; ++kill) {
    const Played killed = play(kill);
    ASSERT_EQ(Only(killed.before, keys), absent) << "the start is not the same each time";
    const Values got = Only(killed.after, keys);
    EXPECT_TRUE(got == absent || got == done)
        << "killed after " << kill << " of " << whole.commits << " commits, the disk holds half the action:\n  "
        << Describe(got) << "\nbefore: " << Describe(absent) << "\nafter:  " << Describe(done);
  }
}

}  // namespace one_commit
