// Inventory construction from a full store and Write.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "model/cards/card.h"
#include "model/inventory/inventory.h"
#include "platform/memory_preference_store.h"

namespace {

using chestsim::CardName;
using chestsim::Inventory;
using chestsim::MemoryPreferenceStore;

// A store holding all 237 keys, every card owned at its rarity's maximum level.
void FillFullStore(MemoryPreferenceStore& store) {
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

}  // namespace
