// Rethmar: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Rethmar final : public Card {
 public:
  Rethmar();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
