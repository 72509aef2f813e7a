// Commit cost of the SQLite preference store on a real file: a save that changes every key of a
// full inventory, a tap's save (the record list and four numbers change, the rest is written
// again unchanged), one key, and opening a full store. The commits are measured right after an
// open (the log starts anew) and after a long session; wall-clock times, repeated for their mean
// and median.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "first_and_later.h"
#include "platform/sqlite_preference_store.h"

namespace {

namespace fs = std::filesystem;

using chestsim::bench::kRepetitions;
// Commits measured right after each open, before the store is opened again.
constexpr std::int64_t kCommitsAfterOpen = 20;
// Commits run before the later ones are measured.
constexpr std::int64_t kWarmUpCommits = 1500;

struct TempDir {
  fs::path path = fs::temp_directory_path() / fmt::format("chestsim-store-bench-{}", ::getpid());
  TempDir() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

// The shape of a full inventory save: one record string, 17 floats and 219 ints. `round`
// changes every value; `card` changes one record of the string and four ints only.
void WriteInventoryShape(chestsim::PreferenceStore& store, std::int32_t round, std::int32_t card = 0) {
  std::string cards;
  for (int i = 0; i < 104; ++i) cards += fmt::format("Card{},{},{},1;", i, round % 13 + 1, i == 0 ? card : round);
  store.SetString("cards", cards);
  for (int i = 0; i < 17; ++i) store.SetFloat(fmt::format("float{}", i), static_cast<float>(round) / 3.0f);
  for (int i = 0; i < 219; ++i) store.SetInt(fmt::format("int{}", i), round + i + (i < 4 ? card : 0));
}

// Runs `save` then a commit per iteration; later:0 opens the store again every
// kCommitsAfterOpen commits, later:1 measures after kWarmUpCommits.
template <class Save>
void RunCommits(benchmark::State& state, Save save) {
  const bool later = state.range(0) != 0;
  TempDir dir;
  auto store = chestsim::SqlitePreferenceStore::Open(dir.path);
  WriteInventoryShape(*store, 0);
  store->Commit();
  std::int32_t round = 0;
  if (later) {
    for (std::int64_t i = 0; i < kWarmUpCommits; ++i) {
      save(*store, ++round);
      store->Commit();
    }
  }
  std::int64_t commits = 0;
  for (auto _ : state) {
    if (!later && commits > 0 && commits % kCommitsAfterOpen == 0) {
      state.PauseTiming();
      store.reset();
      store = chestsim::SqlitePreferenceStore::Open(dir.path);
      state.ResumeTiming();
    }
    save(*store, ++round);
    store->Commit();
    ++commits;
  }
}

void BM_CommitInventory(benchmark::State& state) {
  RunCommits(state, [](chestsim::PreferenceStore& store, std::int32_t round) { WriteInventoryShape(store, round); });
}

void BM_CommitTapSave(benchmark::State& state) {
  RunCommits(state, [](chestsim::PreferenceStore& store, std::int32_t round) { WriteInventoryShape(store, 0, round); });
}

void BM_CommitOneKey(benchmark::State& state) {
  RunCommits(state, [](chestsim::PreferenceStore& store, std::int32_t round) { store.SetInt("gold", round); });
}

BENCHMARK(BM_CommitInventory)->Apply(chestsim::bench::FirstAndLater);
BENCHMARK(BM_CommitTapSave)->Apply(chestsim::bench::FirstAndLater);
BENCHMARK(BM_CommitOneKey)->Apply(chestsim::bench::FirstAndLater);

void BM_OpenFullStore(benchmark::State& state) {
  TempDir dir;
  {
    auto store = chestsim::SqlitePreferenceStore::Open(dir.path);
    WriteInventoryShape(*store, 1);
  }
  for (auto _ : state) benchmark::DoNotOptimize(chestsim::SqlitePreferenceStore::Open(dir.path));
}
BENCHMARK(BM_OpenFullStore)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(kRepetitions);

}  // namespace
