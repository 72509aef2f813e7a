// The shape shared by the benchmarks that time a step both right after a start (argument
// later = 0, while the store's log file still grows) and long after it (later = 1): wall time,
// in microseconds, over a few repetitions so that the median is reported beside the mean.
#pragma once

#include <benchmark/benchmark.h>

namespace chestsim::bench {

inline constexpr int kRepetitions = 5;

inline void FirstAndLater(benchmark::internal::Benchmark* b) {
  b->Arg(0)->Arg(1)->ArgName("later")->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(kRepetitions);
}

}  // namespace chestsim::bench
