/*
 * Starts the seed state from two clocks' tick counts XORed together; each NextSeed then advances
 * that state by one splitmix64 step.
 */
#include "model/random_generator.h"

#include <chrono>

namespace chestsim {
SeedSource::SeedSource()
    : state_(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
             static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

std::uint64_t SeedSource::NextSeed() noexcept { return SeededRandom::SplitMix64(state_); }

}  // namespace chestsim
