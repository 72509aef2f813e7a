// Lurvash: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Lurvash final : public Card {
 public:
  Lurvash();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
