// Glimvar: a Rare spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Glimvar final : public Card {
 public:
  Glimvar();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
