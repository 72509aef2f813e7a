// Abrentz: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Abrentz final : public Card {
 public:
  Abrentz();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
