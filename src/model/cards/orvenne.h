// Orvenne: a Epic spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Orvenne final : public Card {
 public:
  Orvenne();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
