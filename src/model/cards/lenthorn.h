// Lenthorn: an Epic spell card kind.
// No stat table: each step raises the level of the units it drops.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Lenthorn final : public Card {
 public:
  Lenthorn();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
