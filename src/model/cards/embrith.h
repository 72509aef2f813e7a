// Embrith: an Epic spell card kind.
// No stat table: each step raises its four rarity level counters.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Embrith final : public Card {
 public:
  Embrith();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
