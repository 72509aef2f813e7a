// Random numbers: generator objects that draw integers in [lo, hi).
//
// Every draw advances a generator by exactly one step, equal bounds included (they return the
// bound), so the order of the draws fixes a result for a given seed. A draw with hi < lo also
// returns lo. Tests replace a generator by a scripted one.
#pragma once

#include <cstdint>

namespace chestsim {

class RandomGenerator {
 public:
  virtual ~RandomGenerator() = default;
  // An integer from 0 up to hi, hi excluded.
  virtual std::int32_t Next(std::int32_t hi) { return Next(0, hi); }
  // An integer from lo up to hi, hi excluded.
  virtual std::int32_t Next(std::int32_t lo, std::int32_t hi) = 0;
};

// A seeded generator (splitmix64: one 64-bit step per draw, the same on every platform).
class SeededRandom final : public RandomGenerator {
 public:
  explicit SeededRandom(std::uint64_t seed) noexcept : state_(seed) {}
  using RandomGenerator::Next;
  std::int32_t Next(std::int32_t lo, std::int32_t hi) override { return Draw(lo, hi); }

  // The step itself, defined here so that callers holding a SeededRandom can inline it.
  std::int32_t Draw(std::int32_t lo, std::int32_t hi) noexcept {
    const std::uint64_t bits = SplitMix64(state_);
    if (hi <= lo) return lo;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - static_cast<std::int64_t>(lo));
    return static_cast<std::int32_t>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(bits % span));
  }

  // splitmix64: advances the state by one step and returns its output.
  static constexpr std::uint64_t SplitMix64(std::uint64_t& state) noexcept {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

// Hands out distinct seeds for the generators of one run. Seeded from the clock by default;
// given a run seed, the whole sequence (and so every generator of the run) is reproducible.
class SeedSource {
 public:
  SeedSource();  // from the system clock
  explicit SeedSource(std::uint64_t runSeed) noexcept : state_(runSeed) {}
  std::uint64_t NextSeed() noexcept;

 private:
  std::uint64_t state_;
};

}  // namespace chestsim
