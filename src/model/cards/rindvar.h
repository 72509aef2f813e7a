// Rindvar: a Rare spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Rindvar final : public Card {
 public:
  Rindvar();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
