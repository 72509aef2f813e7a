// Ulbrisk: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Ulbrisk final : public Card {
 public:
  Ulbrisk();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
