// Orvenne: an Epic spell card kind.
// No stats: each step lengthens its duration text.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Orvenne final : public Card {
 public:
  Orvenne();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
