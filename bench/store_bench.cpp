// What the store's safety copies cost: a backup of a save the size of a long-played game (taken
// before a wipe, inside a frame), and a wipe that takes one, against a frame of 16.7 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/base/log.h"
#include "platform/store/pref_database.h"

namespace {

namespace fs = std::filesystem;

// The game keeps about a hundred values: needs, chores, food stock, wardrobe record, settings.
struct PlayedStore {
  PlayedStore() {
    std::string pattern = (fs::temp_directory_path() / "purr-bench-XXXXXX").string();
    dir = mkdtemp(pattern.data()) ? pattern : "";
    settings.path = dir + "/store.sqlite";
    db = engine::PrefDatabase::Open(settings);
    Fill();
  }
  void Fill() {
    for (int i = 0; i < 100; ++i) db->Obscured().SetInt("com.purrloft.petFood_" + std::to_string(i), i);
    db->Obscured().SetString("com.purrloft.petFashion", std::string(2000, 'f'));
    db->Obscured().Save();
  }
  ~PlayedStore() {
    db.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  engine::Log quiet;
  engine::Log* previous = engine::Log::Exchange(&quiet);
  std::string dir;
  engine::PrefDatabaseSettings settings;
  std::unique_ptr<engine::PrefDatabase> db;
};

void BM_BackupOfAPlayedStore(benchmark::State& state) {
  PlayedStore store;
  for (auto _ : state) benchmark::DoNotOptimize(store.db->TakeBackup());
  engine::Log::SetCurrent(store.previous);
}
BENCHMARK(BM_BackupOfAPlayedStore)->Unit(benchmark::kMillisecond);

void BM_WipeWithItsBackup(benchmark::State& state) {
  PlayedStore store;
  for (auto _ : state) {
    state.PauseTiming();
    store.Fill();
    state.ResumeTiming();
    store.db->Obscured().DeleteAll();
    benchmark::DoNotOptimize(store.db->Obscured().Save());
  }
  engine::Log::SetCurrent(store.previous);
}
BENCHMARK(BM_WipeWithItsBackup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
