// WistradChest: drawn Epic and Rare counts, an extra Epic pick by percentage; filled to the shared total.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/chests/chest.h"

namespace chestsim {

class WistradChest final : public Chest {
 public:
  explicit WistradChest(std::unique_ptr<RandomGenerator> generator);

  Loot Open(std::int32_t& rolledGold, std::int32_t& rolledGem) override;
  std::int32_t GoldRoll() override;
  [[nodiscard]] std::string Name() const override;
};

}  // namespace chestsim
