// ThrummenChest: gold and gems by formula; a Rare pick from arena 9; arena + 1 picks in all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/chests/chest.h"

namespace chestsim {

class ThrummenChest final : public Chest {
 public:
  explicit ThrummenChest(std::unique_ptr<RandomGenerator> generator);

  Loot Open(std::int32_t& rolledGold, std::int32_t& rolledGem) override;
  std::int32_t GoldRoll() override;
  std::int32_t GemRoll() override;
  [[nodiscard]] std::string Name() const override;
};

}  // namespace chestsim
