// HobrennChest: shared gold table; a drawn number of Rare picks; filled to its own total.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/chests/chest.h"

namespace chestsim {

class HobrennChest final : public Chest {
 public:
  explicit HobrennChest(std::unique_ptr<RandomGenerator> generator);

  Loot Open(std::int32_t& rolledGold, std::int32_t& rolledGem) override;
  std::int32_t GoldRoll() override;
  [[nodiscard]] std::string Name() const override;
};

}  // namespace chestsim
