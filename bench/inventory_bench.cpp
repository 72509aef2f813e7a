// Inventory construction from a full store, Write, and Write + Commit on the SQLite file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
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

void BM_ConstructFromFullStore(benchmark::State& state) {
  MemoryPreferenceStore store;
  FillFullStore(store);
  for (auto _ : state) {
    Inventory inv(store);
    benchmark::DoNotOptimize(inv.cards.Size());
  }
}
BENCHMARK(BM_ConstructFromFullStore);

void BM_Write(benchmark::State& state) {
  MemoryPreferenceStore store;
  FillFullStore(store);
  Inventory inv(store);
  for (auto _ : state) {
    inv.Write();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Write);

// One save as a handler makes it: Write, then the commit that makes it durable. Every
// iteration changes the gold and one card, so each commit has something to write.
void BM_WriteAndCommitSqlite(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("chestsim-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    auto store = chestsim::SqlitePreferenceStore::Open(dir);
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
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriteAndCommitSqlite)->Unit(benchmark::kMicrosecond);

void BM_ConstructFromSqliteStore(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("chestsim-bench-open-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    auto store = chestsim::SqlitePreferenceStore::Open(dir);
    FillFullStore(*store);
    store->Commit();
    for (auto _ : state) {
      Inventory inv(*store);
      benchmark::DoNotOptimize(inv.cards.Size());
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ConstructFromSqliteStore);

}  // namespace
