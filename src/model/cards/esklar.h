// Esklar: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Esklar final : public Card {
 public:
  Esklar();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
