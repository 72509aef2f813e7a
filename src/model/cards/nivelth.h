// Nivelth: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Nivelth final : public Card {
 public:
  Nivelth();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
