// Shared helpers of the chest tests: the expected pool sizes, a probe that opens up the base
// class, and a draw plan that gives both the scripted values and the bounds they must be asked with.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/cards/rarity.h"
#include "model/chests/chest.h"
#include "support/scripted_random.h"

namespace chestsim::testing {

// Pool sizes (Common, Rare, Epic, Legendary) after 0 to 24 arena steps.
inline constexpr std::array<std::array<std::int32_t, 4>, 25> kPoolSizes{{
    {29, 27, 29, 18}, {31, 29, 31, 18}, {33, 31, 33, 18}, {35, 33, 35, 18}, {37, 35, 37, 20},
    {39, 37, 39, 22}, {41, 39, 41, 24}, {43, 40, 43, 26}, {45, 42, 45, 28}, {47, 44, 46, 29},
    {48, 46, 48, 31}, {51, 46, 51, 33}, {51, 48, 53, 35}, {51, 48, 54, 36}, {51, 48, 55, 37},
    {51, 48, 56, 38}, {51, 48, 57, 39}, {51, 48, 58, 40}, {51, 48, 59, 41}, {51, 48, 60, 42},
    {51, 48, 61, 43}, {51, 48, 62, 44}, {51, 48, 63, 45}, {51, 48, 64, 46}, {51, 48, 65, 47},
}};

inline std::int32_t PoolSize(Rarity r, std::int32_t arena) {
  return kPoolSizes.at(static_cast<std::size_t>(arena)).at(static_cast<std::size_t>(r));
}

// A chest kind with no rules of its own, exposing the base's protected parts.
class ProbeChest final : public Chest {
 public:
  explicit ProbeChest(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {}
  [[nodiscard]] std::string Name() const override { return "probe"; }
  using Chest::AddCard;
  using Chest::arena;
  using Chest::cardPool;
  using Chest::CardRoll;
  using Chest::Roll;
};

// The draws an opening is expected to make, in order, with the value each returns.
class Plan {
 public:
  explicit Plan(std::int32_t arena) : arena_(arena) {}

  Plan& Draw(std::int32_t lo, std::int32_t hi, std::int32_t value, std::int32_t times = 1) {
    for (std::int32_t i = 0; i < times; ++i) {
      bounds_.push_back({lo, hi});
      values_.push_back(value);
    }
    return *this;
  }
  // A pick within one rarity (Roll): one draw over that pool.
  Plan& Pick(Rarity r, std::int32_t index, std::int32_t times = 1) {
    return Draw(0, PoolSize(r, arena_), index, times);
  }
  // A random-rarity pick (CardRoll) that lands on rarity r: the rarity draw, then the pick.
  Plan& AnyPick(Rarity r, std::int32_t index, std::int32_t times = 1) {
    static constexpr std::array<std::int32_t, 4> kRarityDraw{0, 4000, 4400, 4420};
    for (std::int32_t i = 0; i < times; ++i) {
      Draw(0, 4421, kRarityDraw.at(static_cast<std::size_t>(r)));
      Pick(r, index);
    }
    return *this;
  }

  [[nodiscard]] std::int32_t Arena() const noexcept { return arena_; }
  [[nodiscard]] const std::vector<std::int32_t>& Values() const noexcept { return values_; }
  [[nodiscard]] const std::vector<DrawBounds>& Bounds() const noexcept { return bounds_; }

 private:
  std::int32_t arena_;
  std::vector<std::int32_t> values_;
  std::vector<DrawBounds> bounds_;
};

// A chest of kind K on a scripted generator, stepped to an arena; `script` stays valid while the chest lives.
template <class K>
std::unique_ptr<K> MakeScripted(std::int32_t arena, ScriptedRandom*& script) {
  auto generator = std::make_unique<ScriptedRandom>();
  script = generator.get();
  auto chest = std::make_unique<K>(std::move(generator));
  for (std::int32_t i = 0; i < arena; ++i) chest->UpArena();
  return chest;
}

}  // namespace chestsim::testing
