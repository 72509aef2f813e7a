// Commit cost of the SQLite preference store on a real file: the inventory's full save (237 keys)
// and a small save of one key.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/sqlite_preference_store.h"

namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path = fs::temp_directory_path() / fmt::format("chestsim-store-bench-{}", ::getpid());
  TempDir() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

// The shape of a full inventory save: one record string, 17 floats and 219 ints.
void WriteInventoryShape(chestsim::PreferenceStore& store, std::int32_t round) {
  std::string cards;
  for (int i = 0; i < 104; ++i) cards += fmt::format("Card{},{},{},1;", i, round % 13 + 1, round);
  store.SetString("cards", cards);
  for (int i = 0; i < 17; ++i) store.SetFloat(fmt::format("float{}", i), static_cast<float>(round) / 3.0f);
  for (int i = 0; i < 219; ++i) store.SetInt(fmt::format("int{}", i), round + i);
}

void BM_CommitInventory(benchmark::State& state) {
  TempDir dir;
  auto store = chestsim::SqlitePreferenceStore::Open(dir.path);
  std::int32_t round = 0;
  for (auto _ : state) {
    WriteInventoryShape(*store, ++round);
    store->Commit();
  }
}
BENCHMARK(BM_CommitInventory)->Unit(benchmark::kMicrosecond);

void BM_CommitOneKey(benchmark::State& state) {
  TempDir dir;
  auto store = chestsim::SqlitePreferenceStore::Open(dir.path);
  WriteInventoryShape(*store, 0);
  store->Commit();
  std::int32_t round = 0;
  for (auto _ : state) {
    store->SetInt("gold", ++round);
    store->Commit();
  }
}
BENCHMARK(BM_CommitOneKey)->Unit(benchmark::kMicrosecond);

void BM_OpenFullStore(benchmark::State& state) {
  TempDir dir;
  {
    auto store = chestsim::SqlitePreferenceStore::Open(dir.path);
    WriteInventoryShape(*store, 1);
  }
  for (auto _ : state) benchmark::DoNotOptimize(chestsim::SqlitePreferenceStore::Open(dir.path));
}
BENCHMARK(BM_OpenFullStore)->Unit(benchmark::kMicrosecond);

}  // namespace
