// Jubrel: a Epic spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Jubrel final : public Card {
 public:
  Jubrel();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
