// BrennitChest: gold by its own table; a Rare pick from arena 11; arena + 1 picks in all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/chests/chest.h"

namespace chestsim {

class BrennitChest final : public Chest {
 public:
  explicit BrennitChest(std::unique_ptr<RandomGenerator> generator);

  Loot Open(std::int32_t& rolledGold, std::int32_t& rolledGem) override;
  std::int32_t GoldRoll() override;
  [[nodiscard]] std::string Name() const override;
};

}  // namespace chestsim
