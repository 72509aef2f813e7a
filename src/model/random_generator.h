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
  std::int32_t Next(std::int32_t lo, std::int32_t hi) override;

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
