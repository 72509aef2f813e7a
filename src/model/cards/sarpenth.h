// Sarpenth: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Sarpenth final : public Card {
 public:
  Sarpenth();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
