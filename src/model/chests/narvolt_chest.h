// NarvoltChest: Epic picks only, as many as the shared total; no gold, no gems.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/chests/chest.h"

namespace chestsim {

class NarvoltChest final : public Chest {
 public:
  explicit NarvoltChest(std::unique_ptr<RandomGenerator> generator);

  Loot Open(std::int32_t& rolledGold, std::int32_t& rolledGem) override;
  [[nodiscard]] std::string Name() const override;
};

}  // namespace chestsim
