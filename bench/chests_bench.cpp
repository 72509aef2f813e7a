// Opening each chest kind at arena 0 and at arena 23.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "model/chests/chest_kinds.h"
#include "model/random_generator.h"

namespace chestsim {
namespace {

// The chest is built and raised to its arena before the timed loop, so setup is not measured. One
// chest serves all iterations, and its seeded generator carries on from opening to opening.
template <class K>
void BM_Open(benchmark::State& state) {
  K chest(std::make_unique<SeededRandom>(12345));
  for (std::int64_t i = 0; i < state.range(0); ++i) chest.UpArena();
  std::int64_t copies = 0;
  for (auto _ : state) {
    // Fresh zeros for each opening, so no amount carries over into the next.
    std::int32_t gold = 0;
    std::int32_t gem = 0;
    const Loot loot = chest.Open(gold, gem);
    benchmark::DoNotOptimize(gold);
    benchmark::DoNotOptimize(gem);
    for (const auto& entry : loot) copies += entry.second;
  }
  // kAvgIterations divides the sum by the iteration count: 300 copies over 100 iterations report
  // 3.
  state.counters["copies"] = benchmark::Counter(static_cast<double>(copies), benchmark::Counter::kAvgIterations);
}

#define CHEST_BENCH(K) BENCHMARK_TEMPLATE(BM_Open, K)->Arg(0)->Arg(23)

CHEST_BENCH(ThrummenChest);
CHEST_BENCH(BrennitChest);
CHEST_BENCH(DorvinChest);
CHEST_BENCH(SabrantChest);
CHEST_BENCH(NarvoltChest);
CHEST_BENCH(UlmeridChest);
CHEST_BENCH(HobrennChest);
CHEST_BENCH(WistradChest);
CHEST_BENCH(ZofranChest);
CHEST_BENCH(CravathChest);
CHEST_BENCH(PelloryChest);
CHEST_BENCH(OstravChest);

}  // namespace
}  // namespace chestsim
