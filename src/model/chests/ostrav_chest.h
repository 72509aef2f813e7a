// OstravChest: as PelloryChest, with a Legendary pick from arena 7 on (which also renames it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/chests/chest.h"

namespace chestsim {

class OstravChest final : public Chest {
 public:
  explicit OstravChest(std::unique_ptr<RandomGenerator> generator);

  Loot Open(std::int32_t& rolledGold, std::int32_t& rolledGem) override;
  std::int32_t GoldRoll() override;
  [[nodiscard]] std::string Name() const override;
};

}  // namespace chestsim
