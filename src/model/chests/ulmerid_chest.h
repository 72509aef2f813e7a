// UlmeridChest: Legendary picks only, a count by arena; no gold, no gems.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/chests/chest.h"

namespace chestsim {

class UlmeridChest final : public Chest {
 public:
  explicit UlmeridChest(std::unique_ptr<RandomGenerator> generator);

  Loot Open(std::int32_t& rolledGold, std::int32_t& rolledGem) override;
  [[nodiscard]] std::string Name() const override;
};

}  // namespace chestsim
