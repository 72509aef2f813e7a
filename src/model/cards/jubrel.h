// Jubrel: an Epic spell card kind.
// No stats: each step lengthens its duration text.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Jubrel final : public Card {
 public:
  Jubrel();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
