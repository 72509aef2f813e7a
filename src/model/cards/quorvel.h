// Quorvel: an Epic building card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Quorvel final : public Card {
 public:
  Quorvel();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
