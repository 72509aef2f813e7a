// SabrantChest: shared gold table and gems by its own table; fixed Rare picks; filled to its total.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/chests/chest.h"

namespace chestsim {

class SabrantChest final : public Chest {
 public:
  explicit SabrantChest(std::unique_ptr<RandomGenerator> generator);

  Loot Open(std::int32_t& rolledGold, std::int32_t& rolledGem) override;
  std::int32_t GoldRoll() override;
  std::int32_t GemRoll() override;
  [[nodiscard]] std::string Name() const override;
};

}  // namespace chestsim
