// Ambrosk: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Ambrosk final : public Card {
 public:
  Ambrosk();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
