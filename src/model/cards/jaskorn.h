// Jaskorn: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Jaskorn final : public Card {
 public:
  Jaskorn();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
