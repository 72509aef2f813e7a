// ZofranChest: as WistradChest with larger counts at arenas 21 to 23 and its own percentages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/chests/chest.h"

namespace chestsim {

class ZofranChest final : public Chest {
 public:
  explicit ZofranChest(std::unique_ptr<RandomGenerator> generator);

  Loot Open(std::int32_t& rolledGold, std::int32_t& rolledGem) override;
  std::int32_t GoldRoll() override;
  [[nodiscard]] std::string Name() const override;
};

}  // namespace chestsim
