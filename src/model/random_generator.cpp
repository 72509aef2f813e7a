#include "model/random_generator.h"

#include <chrono>

namespace chestsim {
namespace {

constexpr std::uint64_t SplitMix64(std::uint64_t& state) noexcept {
  state += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

std::int32_t SeededRandom::Next(std::int32_t lo, std::int32_t hi) {
  const std::uint64_t bits = SplitMix64(state_);
  if (hi <= lo) return lo;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - static_cast<std::int64_t>(lo));
  return static_cast<std::int32_t>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(bits % span));
}

SeedSource::SeedSource()
    : state_(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
             static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

std::uint64_t SeedSource::NextSeed() noexcept { return SplitMix64(state_); }

}  // namespace chestsim
