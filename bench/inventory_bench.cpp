// The inventory on the SQLite store the app uses: what a start does (open the full store and
// load), construction alone, Write, and Write + Commit.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "model/cards/card.h"
#include "model/inventory/inventory.h"
#include "platform/memory_preference_store.h"
#include "platform/sqlite_preference_store.h"

namespace {

using chestsim::CardName;
using chestsim::Inventory;
using chestsim::MemoryPreferenceStore;

// A store holding all 237 keys, every card owned at its rarity's maximum level.
void FillFullStore(chestsim::PreferenceStore& store) {
  Inventory inv(store);
  for (const auto& [name, card] : inv.cards) {
    card->has = true;
    while (card->upgrade < chestsim::MaxLevel(card->rarity)) card->Upgrade();
    card->dups = 12345;
  }
  inv.gold = 1000000;
  inv.exp = 50000;
  inv.Deckd1 = 1.0f;
  inv.DeckElixir1 = 4.0f;
  inv.Write();
}

// A directory of its own per benchmark, removed afterwards.
struct TempDir {
  std::filesystem::path path;
  explicit TempDir(const std::string& name)
      : path(std::filesystem::temp_directory_path() / ("chestsim-bench-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

// What a start does for the inventory: open the full store from its file and load the
// inventory from it.
void BM_StartOpenAndLoad(benchmark::State& state) {
  TempDir dir("start");
  {
    auto store = chestsim::SqlitePreferenceStore::Open(dir.path);
    FillFullStore(*store);
  }
  for (auto _ : state) {
    auto store = chestsim::SqlitePreferenceStore::Open(dir.path);
    auto inv = std::make_unique<Inventory>(*store);
    benchmark::DoNotOptimize(inv->cards.Size());
    state.PauseTiming();
    inv.reset();
    store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartOpenAndLoad)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Construction alone, from a full store already in memory.
void BM_ConstructFromFullStore(benchmark::State& state) {
  MemoryPreferenceStore store;
  FillFullStore(store);
  for (auto _ : state) {
    Inventory inv(store);
    benchmark::DoNotOptimize(inv.cards.Size());
  }
}
BENCHMARK(BM_ConstructFromFullStore);

// Write into the SQLite store the app uses, as a tap makes it: the gold and one card changed
// (the record list is formatted again), or nothing changed since the last Write.
void BM_Write(benchmark::State& state) {
  TempDir dir("write");
  auto store = chestsim::SqlitePreferenceStore::Open(dir.path);
  FillFullStore(*store);
  store->Commit();
  Inventory inv(*store);
  const bool changed = state.range(0) != 0;
  for (auto _ : state) {
    if (changed) {
      ++inv.gold;
      ++inv.cards.At(CardName::Frundel)->dups;
    }
    inv.Write();
    benchmark::ClobberMemory();
  }
  store->Commit();  // after the timed loop
}
BENCHMARK(BM_Write)->Arg(0)->Arg(1)->ArgName("changed");

// One save as a handler makes it: Write, then the commit that makes it durable. Every
// iteration changes the gold and one card, so each commit has something to write.
void BM_WriteAndCommitSqlite(benchmark::State& state) {
  TempDir dir("commit");
  auto store = chestsim::SqlitePreferenceStore::Open(dir.path);
  FillFullStore(*store);
  store->Commit();
  Inventory inv(*store);
  for (auto _ : state) {
    ++inv.gold;
    ++inv.cards.At(CardName::Frundel)->dups;
    inv.Write();
    store->Commit();
  }
}
BENCHMARK(BM_WriteAndCommitSqlite)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

}  // namespace
