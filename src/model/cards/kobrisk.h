// Kobrisk: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Kobrisk final : public Card {
 public:
  Kobrisk();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
